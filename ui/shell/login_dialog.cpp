/*
 * Builds the password prompt: a labelled, masked line edit capped at kMaxPasswordLength, with OK
 * and Cancel wired to accept and reject, laid out in one column with the dialog texts applied by
 * its dialog id. Callers preset the field with SetPassword and read what was typed with Password
 * once the dialog returns.
 */
#include "ui/shell/login_dialog.h"

#include "core/resources/dialog_ids.h"
#include "core/settings/ud_records.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel {

LoginDialog::LoginDialog(QWidget* parent)
    : QDialog(parent)
    , password_(new QLineEdit(this))
{
    // password_ is already created in the initializer list, so it exists when it is handed to
    // MakeLabel here.
    QLabel* label = MakeLabel(kCtlLoginPasswordLabel, this, password_);
    SetControlId(password_, kCtlLoginPassword);
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(kMaxPasswordLength);
    password_->setMinimumWidth(220);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetControlId(buttons->button(QDialogButtonBox::Ok), kCtlOk);
    SetControlId(buttons->button(QDialogButtonBox::Cancel), kCtlCancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(password_);
    layout->addWidget(buttons);
    // SetFixedSize gives the dialog its layout's size hint and keeps the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    TranslateDialog(kDlgLogin, this);
    // Focus starts in the password field, so typing goes there as soon as the dialog shows.
    password_->setFocus();
}

QString LoginDialog::Password() const { return password_->text(); }

void LoginDialog::SetPassword(const QString& text) { password_->setText(text); }

}  // namespace korvel
