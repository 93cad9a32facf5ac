/*
 * A Google Test fixture that builds a throwaway home folder for tests that read and write user
 * files. The settings database is written through UDBuilder before the Workspace loads its state
 * and settings. A four-call file is written, then opened into the workspace, and a small XML
 * report template is placed in Reports. ReadAll and WriteAll read or write a whole file in one
 * step and show the result, so tests can compare contents byte for byte. March builds a report
 * request over that month.
 */
#pragma once
// A home folder with a settings database, four calls loaded and a report template "t".
#include "core/platform/profile.h"
#include "core/platform/progress.h"
#include "core/reports/report_generator.h"
#include "core/settings/ud_builder.h"
#include "core/textio/fake_text_table_dialogs.h"
#include "core/workspace/workspace.h"
#include "support/call_file_writer.h"
#include "support/recording_notifier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel::test {

// A file that cannot be opened reads as the marker "<missing>", not as empty bytes, so a missing
// file never equals an empty one.
inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// True only if the open succeeds and the write reports every byte; a short write counts as a
// failure.
inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class UserHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folders must exist before the call file and the template are written into them
        // below.
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Calls")));
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Reports")));
        UDBuilder b;
        // Extension 100 and trunk 1 are the ones that all four calls below use.
        b.Carrier(0, "Telco").User(100, "", "Ann", "Sales").Trunk(1, 0, "Main").Prefix(0, "", 0);
        b.Data().carriers[0].localRate = MakeRate(0.10, 60);
        // Exchange with true writes the database; 0 is the success result, and the file must exist
        // before LoadSettings reads it.
        ASSERT_EQ(0, b.Build().Exchange(true, Home() + QStringLiteral("korvel.dat")));
        ws_.LoadState();
        ASSERT_TRUE(ws_.LoadSettings());
        const QString calls = Home() + QStringLiteral("Calls/2024_03.kvl");
        const PackedDate day{2024, 3, 4};
        // All four calls fall on the same day inside the period that March covers.
        ASSERT_TRUE(WriteCallFile(calls, {MakeFileCall("5551234", 100, 1, {day, 9, 0}, 120),
                                          MakeFileCall("5552222", 100, 1, {day, 10, 5}, 60),
                                          MakeFileCall("5553333", 100, 1, {day, 11, 0}, 30),
                                          MakeFileCall("5554444", 100, 1, {day, 12, 0}, 600)}));
        ASSERT_TRUE(ws_.OpenCallFiles({calls}));
        ASSERT_TRUE(WriteAll(Home() + QStringLiteral("Reports/t.xml"),
                             R"(<report><text>Calls:</text>)"
                             R"(<record><var field="number"/><text>,</text></record></report>)"));
        // Preset so the fake dialogs answer an export with this path inside the home folder.
        dialogs_.exportPath = Home() + QStringLiteral("calls.csv");
    }

    QString Home() const { return dir_.path() + QLatin1Char('/'); }

    // Template "t" (or another name) over March, into Reports/out.htm.
    ReportRequest March(const QString& templateName = QStringLiteral("t")) const
    {
        ReportRequest r;
        r.settings.templateName = templateName;
        // From the first minute of the 1st to 23:59 on the 31st, so the whole month is included.
        r.period = FilterPeriod{{{2024, 3, 1}, 0, 0}, {{2024, 3, 31}, 23, 59}};
        r.reportsFolder = Home() + QStringLiteral("Reports");
        r.outputName = QStringLiteral("out.htm");
        r.reportTime = QDateTime(QDate(2024, 4, 1), QTime(8, 0));
        return r;
    }

    // Declared first: members are built in declaration order, and profile_ and ws_ take the
    // folder's path when they are constructed.
    QTemporaryDir dir_;
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    RecordingNotifier notifier_;
    NullProgress progress_;
    Workspace ws_{profile_, dir_.path(), notifier_, progress_};
    FakeTextTableDialogs dialogs_;
};

}  // namespace korvel::test
