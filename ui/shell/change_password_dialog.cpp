#include "ui/shell/change_password_dialog.h"

#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/ud_records.h"
#include "ui/shell/gui_notifier.h"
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
    edit->setProperty(kControlIdProperty, controlId);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(kMaxPasswordLength);
    edit->setMinimumWidth(200);
    return edit;
}

QLabel* MakeLabel(int controlId, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setProperty(kControlIdProperty, controlId);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

ChangePasswordDialog::ChangePasswordDialog(QWidget* parent, Notifier* notifier)
    : QDialog(parent), password_(MakePasswordEdit(kCtlNewPassword, this)),
      confirm_(MakePasswordEdit(kCtlConfirmPassword, this)), notifier_(notifier)
{
    auto* form = new QFormLayout;
    form->addRow(MakeLabel(kCtlNewPasswordLabel, password_, this), password_);
    form->addRow(MakeLabel(kCtlConfirmPasswordLabel, confirm_, this), confirm_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setProperty(kControlIdProperty, kCtlOk);
    buttons->button(QDialogButtonBox::Cancel)->setProperty(kControlIdProperty, kCtlCancel);
    buttons->addButton(MakeHelpButton(kHelpContext, this), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChangePasswordDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    TranslateDialog(kDlgChangePassword, this);
    password_->setFocus();
}

QString ChangePasswordDialog::Password() const
{
    return password_->text();
}

void ChangePasswordDialog::accept()
{
    if (password_->text() != confirm_->text()) {
        GuiNotifier boxes(this);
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
    return dialog.Password();
}

}  // namespace korvel
