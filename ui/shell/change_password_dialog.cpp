/*
 * Asks for a new password twice and gives it back only when both entries match. The dialog's own
 * accept checks the match before closing. A mismatch shows a warning and leaves the dialog open.
 * ChangePassword runs the dialog modally and returns nothing on Cancel.
 */
#include "ui/shell/change_password_dialog.h"

#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/ud_records.h"
#include "ui/shell/gui_notifier.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/help_button.h"
#include "ui/widgets/ui_texts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel {
namespace {

QLineEdit* MakePasswordEdit(int controlId, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    SetControlId(edit, controlId);
    // Masked input, capped at the longest password the settings can hold.
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(kMaxPasswordLength);
    edit->setMinimumWidth(200);
    return edit;
}

}  // namespace

ChangePasswordDialog::ChangePasswordDialog(QWidget* parent, Notifier* notifier)
    : QDialog(parent)
    , password_(MakePasswordEdit(kCtlNewPassword, this))
    , confirm_(MakePasswordEdit(kCtlConfirmPassword, this))
    , notifier_(notifier)
{
    auto* form = new QFormLayout;
    // Each label is tied to its edit.
    form->addRow(MakeLabel(kCtlNewPasswordLabel, this, password_), password_);
    form->addRow(MakeLabel(kCtlConfirmPasswordLabel, this, confirm_), confirm_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetControlId(buttons->button(QDialogButtonBox::Ok), kCtlOk);
    SetControlId(buttons->button(QDialogButtonBox::Cancel), kCtlCancel);
    buttons->addButton(MakeHelpButton(kHelpContext, this), QDialogButtonBox::HelpRole);
    // Goes to this class's accept, so that OK cannot close the dialog past the match check.
    connect(buttons, &QDialogButtonBox::accepted, this, &ChangePasswordDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    TranslateDialog(kDlgChangePassword, this);
    // The typing starts in the new password.
    password_->setFocus();
}

QString ChangePasswordDialog::Password() const { return password_->text(); }

void ChangePasswordDialog::accept()
{
    // Two empty entries match, so an empty password is accepted.
    if (password_->text() != confirm_->text()) {
        GuiNotifier boxes(this);
        // Uses the given notifier when there is one, otherwise message boxes over this dialog. The
        // return leaves the dialog open for another try.
        Notifier& n = notifier_ ? *notifier_ : boxes;
        n.ShowMessage(kStrPasswordMismatch, {}, MessageIcon::Warning);
        return;
    }
    QDialog::accept();
}

std::optional<QString> ChangePassword(QWidget* parent)
{
    ChangePasswordDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The text as typed, which may be empty.
    return dialog.Password();
}

}  // namespace korvel
