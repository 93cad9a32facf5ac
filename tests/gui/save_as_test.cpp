/*
 * Tests the main frame's Save as command against three existing targets: the open call file, a
 * second call file and an unrelated file holding "old". A ModalScript answers the file dialog with
 * the target and, if an overwrite question appears, answers No. For the two call files the name
 * must be refused with kStrPrimaryCallFileOverwrite before any question; for the other file the
 * question must appear. In every case the dialog stays open after the choice and the target's
 * bytes stay as they were.
 */
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "support/print_qstring.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace korvel {
namespace {

using GuiSaveAs = test::GuiTest;

// Whole content, or an empty array when the file cannot be read.
QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A name Save as must not take is refused while the dialog is open, before any question
// whether to overwrite; any other existing file still gets that question.
TEST_F(GuiSaveAs, ACollectorsFileIsRefusedBeforeTheOverwriteQuestion)
{
    CMainFrame& f = Frame();
    const QString open = CallFile("2024_03.kvl", test::MakeFileCalls(5));
    const QString collectors = CallFile("2024_02.kvl", test::MakeFileCalls(2));
    const QString other = Path("copy.kvl");
    QFile copy(other);
    // Three known bytes, so an unchanged content check means something for the unrelated file.
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly) && copy.write("old") == 3);
    copy.close();
    ASSERT_TRUE(f.OpenFiles({open}));

    const struct {
        QString path;
        bool refused;
    } cases[] = {{open, true}, {collectors, true}, {other, false}};
    for (const auto& c : cases) {
        const std::string name = c.path.toStdString();
        const QByteArray before = Bytes(c.path);
        notifier_.messages.clear();
        bool asked = false;
        bool stayedOpen = false;
        test::ModalScript script;
        script
            .Then(test::ModalScript::On<QFileDialog>([&](QFileDialog* dialog) {
                dialog->selectFile(c.path);
                // accept runs the dialog's check of the chosen name; whether the name was refused
                // or No was clicked at the question, the dialog is still visible, and reject then
                // ends Save as without saving.
                static_cast<QDialog*>(dialog)->accept();
                stayedOpen = dialog->isVisible();
                dialog->reject();
            }))
            .Then(test::ModalScript::On<QMessageBox>([&](QMessageBox* box) {
                asked = true;
                box->button(QMessageBox::No)->click();
            }));
        f.RunCommand(kCmdSaveAs);

        EXPECT_EQ(!c.refused, asked) << name;
        EXPECT_TRUE(stayedOpen) << name;
        // ASSERT on the count before messages[0] is read.
        ASSERT_EQ(c.refused ? 1u : 0u, notifier_.messages.size()) << name;
        if (c.refused) {
            EXPECT_EQ(kStrPrimaryCallFileOverwrite, notifier_.messages[0].id);
        }
        EXPECT_EQ(before, Bytes(c.path)) << name;
    }
}

}  // namespace
}  // namespace korvel
