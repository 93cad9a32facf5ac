#include "ui/shell/login_dialog.h"

#include "core/resources/dialog_ids.h"
#include "core/settings/ud_records.h"
#include "ui/shell/ui_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvel {

LoginDialog::LoginDialog(QWidget* parent) : QDialog(parent), password_(new QLineEdit(this))
{
    auto* label = new QLabel(this);
    label->setProperty(kControlIdProperty, kCtlLoginPasswordLabel);
    label->setBuddy(password_);
    password_->setProperty(kControlIdProperty, kCtlLoginPassword);
    password_->setEchoMode(QLineEdit::Password);
    password_->setMaxLength(kMaxPasswordLength);
    password_->setMinimumWidth(220);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setProperty(kControlIdProperty, kCtlOk);
    buttons->button(QDialogButtonBox::Cancel)->setProperty(kControlIdProperty, kCtlCancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(password_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    TranslateDialog(kDlgLogin, this);
    password_->setFocus();
}

QString LoginDialog::Password() const
{
    return password_->text();
}

void LoginDialog::SetPassword(const QString& text)
{
    password_->setText(text);
}

}  // namespace korvel
