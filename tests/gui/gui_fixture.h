#pragma once
// A home folder with a small office's settings database, call files written on demand, and the
// real main window over it, offscreen.
#include "core/platform/profile.h"
#include "core/settings/ud_builder.h"
#include "support/call_file_writer.h"
#include "support/recording_notifier.h"
#include "ui/calls_list/calls_list_model.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/shell/gui_progress.h"
#include "ui/shell/main_frame.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace korvel::test {

inline PackedDateTime At(uint8_t day, uint8_t hour, uint8_t minute = 0)
{
    return PackedDateTime{PackedDate{2024, 3, day}, hour, minute};
}

// A part of the main window, by the object name the window gives it.
template <class T>
T* PartOf(const CMainFrame& frame, const char* name)
{
    T* part = frame.findChild<T*>(QString::fromLatin1(name));
    if (!part)
        ADD_FAILURE() << "the main window has no " << name;
    return part;
}

inline CallsListView* ListViewOf(const CMainFrame& f)
{
    return PartOf<CallsListView>(f, kCallsListName);
}
inline CallsListModel* ListModelOf(const CMainFrame& f)
{
    return PartOf<CallsListModel>(f, kCallsListModelName);
}
inline QTimer* AutoRefreshTimerOf(const CMainFrame& f)
{
    return PartOf<QTimer>(f, kAutoRefreshTimerName);
}
inline GuiProgress& ProgressDisplayOf(const CMainFrame& f)
{
    return *PartOf<GuiProgress>(f, kProgressDisplayName);
}

// Carrier 0: "0" long distance, "00" international, "09" user type 2, anything else local.
class GuiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Calls")));
        UDBuilder b;
        b.Carrier(0, "Telco")
            .User(100, "", "Ann", "Sales")
            .User(101, "", "Bob", "Support")
            .Trunk(1, 0, "Main")
            .Prefix(0, "", 0)
            .Prefix(0, "0", 1)
            .Prefix(0, "00", 2)
            .Prefix(0, "09", 4)
            .Destination("30", "Germany", "Berlin")
            .Destination("49", "Germany", "")
            .Destination("91", "Userland", "");
        b.Data().carriers[0].localRate = MakeRate(0.10, 60);
        ASSERT_EQ(0, b.Save(Path("korvel.dat")));
    }

    void TearDown() override
    {
        if (frame_)
            frame_->close();
        frame_.reset();
    }

    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QString CallFile(const char* name, const std::vector<CallFileRecord>& calls)
    {
        const QString path = Path("Calls/") + QString::fromLatin1(name);
        EXPECT_TRUE(WriteCallFile(path, calls));
        return path;
    }

    // The window after a successful start.
    CMainFrame& Frame()
    {
        if (!frame_) {
            frame_ = std::make_unique<CMainFrame>(profile_, dir_.path(), &notifier_);
            frame_->resize(1000, 600);
            frame_->show();
            EXPECT_TRUE(frame_->Start());
        }
        return *frame_;
    }

    // Closes the window as the user would, so that it writes its layout.
    void CloseFrame()
    {
        frame_->close();
        frame_.reset();
    }

    QTemporaryDir dir_;
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    RecordingNotifier notifier_;
    std::unique_ptr<CMainFrame> frame_;
};

}  // namespace korvel::test
