/*
 * Drives the login dialog through scripted modal steps to check password checks at start, changes
 * of login level with their rights, and the change-password dialog's checks. TypePassword and
 * CancelLogin build ModalScript steps that act on the next LoginDialog shown. Steps are queued
 * with Then before the code that opens the dialog runs, and Pending counts the steps not yet used.
 * The GuiLogin fixture rewrites the user data file so login is required and two levels have
 * passwords. StartFrame then builds, shows and starts the frame, so a test sees Start's result.
 */
#include "core/resources/command_ids.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "gui/gui_fixture.h"
#include "gui/modal_script.h"
#include "ui/calls_list/calls_list_model.h"
#include "ui/calls_list/calls_list_view.h"
#include "ui/shell/change_password_dialog.h"
#include "ui/shell/command_set.h"
#include "ui/shell/login_dialog.h"
#include "ui/widgets/control_id.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace korvel {
namespace {

using test::ModalScript;

// Returns a step that, when a LoginDialog appears, optionally records the password already in its
// field, types the given text and accepts. shownBefore is captured as a pointer, so the QString it
// points to must outlive the step.
ModalScript::Step TypePassword(const QString& text, QString* shownBefore = nullptr)
{
    return ModalScript::On<LoginDialog>([text, shownBefore](LoginDialog* d) {
        if (shownBefore)
            *shownBefore = d->Password();
        d->SetPassword(text);
        d->accept();
    });
}

// A step that rejects the next login dialog, as its Cancel button would.
ModalScript::Step CancelLogin()
{
    return ModalScript::On<LoginDialog>([](LoginDialog* d) { d->reject(); });
}

// Login required; the Administrator and the Manager have passwords, the Supervisor and the
// Operator levels are off. Hashing is slow on purpose, so few passwords are checked.
class GuiLogin : public test::GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CUserData ud;
        // Reads the existing user data (false), so the header edits below start from its current
        // content. Exchange with true then writes it back.
        ASSERT_EQ(0, ud.Exchange(false, Path("korvel.dat")));
        ud.header.loginRequired = 1;
        ud.header.supervisorEnabled = 0;
        ud.header.managerEnabled = 1;
        ud.header.operatorEnabled = 0;
        // Levels run from 0, Administrator, to 3, Operator, as kLevelNames lists them. Only levels
        // 0 and 2 get passwords here.
        ASSERT_TRUE(ud.SetPassword(0, QStringLiteral("Adm1n")));
        ASSERT_TRUE(ud.SetPassword(2, QStringLiteral("mgr")));
        ASSERT_EQ(0, ud.Exchange(true, Path("korvel.dat")));
    }

    bool StartFrame()
    {
        frame_ = std::make_unique<CMainFrame>(profile_, dir_.path(), &notifier_);
        frame_->show();
        // Start runs the scripted login, so its result tells whether the login was completed or
        // cancelled.
        return frame_->Start();
    }

    // Valid only after StartFrame has created frame_.
    bool Enabled(int id) { return frame_->Commands()->Action(id)->isEnabled(); }
};

TEST_F(GuiLogin, AWrongPasswordIsRefusedAndTheDialogComesBackWithTheTypedText)
{
    ModalScript script;
    QString shownAgain;
    // The first login is refused, so the dialog opens again. The second step records what it still
    // shows, then types the right password.
    script.Then(TypePassword(QStringLiteral("MGR")))
        .Then(TypePassword(QStringLiteral("mgr"), &shownAgain));
    ASSERT_TRUE(StartFrame());
    EXPECT_EQ(0u, script.Pending());
    // Case matters: "MGR" is no password.
    ASSERT_EQ(1u, notifier_.messages.size());
    // One refusal gives exactly one error message, and the accepted retry adds none.
    EXPECT_EQ(kStrInvalidPassword, notifier_.messages[0].id);
    EXPECT_EQ(MessageIcon::Error, notifier_.messages[0].icon);
    EXPECT_EQ(QStringLiteral("MGR"), shownAgain);
    // Level 2, the Manager, is the level whose password "mgr" matched.
    EXPECT_EQ(2, frame_->Work().Level());

    // The Manager may not change preferences or settings, but may change the level.
    EXPECT_FALSE(Enabled(kCmdPreferences));
    EXPECT_FALSE(Enabled(kCmdSettings));
    EXPECT_TRUE(Enabled(kCmdChangeLoginLevel));

    // Cancel keeps the level and its rights; a password then switches it.
    script.Then(CancelLogin());
    // The cancelled dialog leaves both the level and the enabled commands as they were.
    frame_->RunCommand(kCmdChangeLoginLevel);
    EXPECT_EQ(2, frame_->Work().Level());
    script.Then(TypePassword(QStringLiteral("Adm1n")));
    frame_->RunCommand(kCmdChangeLoginLevel);
    EXPECT_EQ(0, frame_->Work().Level());
    EXPECT_TRUE(Enabled(kCmdPreferences));
    // Database location is allowed only at level 0 in the level table, so its enabling shows that
    // the switch to Administrator took effect.
    EXPECT_TRUE(Enabled(kCmdDatabaseLocation));
}

TEST_F(GuiLogin, CancelAtStartEndsTheStartWithoutAMessage)
{
    ModalScript script;
    script.Then(CancelLogin());
    // Cancelling the first login makes Start return false and posts no message.
    EXPECT_FALSE(StartFrame());
    EXPECT_TRUE(notifier_.messages.empty());
}

TEST_F(GuiLogin, TheDialogTranslatesItsControlsAndMasksThePassword)
{
    LoginDialog dialog;
    EXPECT_EQ(QStringLiteral("Login"), dialog.windowTitle());
    QLineEdit* edit = FindControl<QLineEdit>(&dialog, kCtlLoginPassword);
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(QLineEdit::Password, edit->echoMode());
    EXPECT_TRUE(edit->text().isEmpty());
}

using GuiNoLogin = test::GuiTest;

TEST_F(GuiNoLogin, WithoutLoginRequiredNoDialogAndNoLevelChange)
{
    ModalScript script;
    script.Then(CancelLogin());
    CMainFrame& f = Frame();
    // The queued cancel step stays unused, which shows that no login dialog opened.
    EXPECT_EQ(1u, script.Pending());
    EXPECT_EQ(0, f.Work().Level());
    // Changing the login level is offered only when login is required.
    EXPECT_FALSE(f.Commands()->Action(kCmdChangeLoginLevel)->isEnabled());
}

TEST(ChangePasswordDialogTest, StartsEmptyAndStaysOpenWhileTheTextsDiffer)
{
    test::RecordingNotifier notifier;
    ChangePasswordDialog dialog(nullptr, &notifier);
    EXPECT_EQ(QStringLiteral("Change password"), dialog.windowTitle());
    QLineEdit* first = FindControl<QLineEdit>(&dialog, kCtlNewPassword);
    QLineEdit* second = FindControl<QLineEdit>(&dialog, kCtlConfirmPassword);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_TRUE(first->text().isEmpty());
    EXPECT_TRUE(second->text().isEmpty());
    EXPECT_EQ(QLineEdit::Password, second->echoMode());
    // The new password field accepts at most 31 characters.
    EXPECT_EQ(31, first->maxLength());

    dialog.show();
    first->setText(QStringLiteral("Secret"));
    second->setText(QStringLiteral("secret"));
    // The texts differ only in case and still count as different. Accept posts a mismatch warning,
    // and the dialog stays visible instead of closing.
    dialog.accept();
    ASSERT_EQ(1u, notifier.messages.size());
    EXPECT_EQ(kStrPasswordMismatch, notifier.messages[0].id);
    EXPECT_EQ(MessageIcon::Warning, notifier.messages[0].icon);
    EXPECT_TRUE(dialog.isVisible());

    second->setText(QStringLiteral("Secret"));
    dialog.accept();
    // Once both fields match, accept closes with Accepted, and Password returns the typed text.
    EXPECT_EQ(QDialog::Accepted, dialog.result());
    EXPECT_EQ(QStringLiteral("Secret"), dialog.Password());
}

}  // namespace
}  // namespace korvel
