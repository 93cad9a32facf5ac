/*
 * A QDialog with a single masked password field, read through Password and preset through
 * SetPassword.
 */
#pragma once
// Dialog 205 "Login".
#include <QDialog>

class QLineEdit;

namespace korvel {

class LoginDialog final : public QDialog {
    Q_OBJECT
public:
    explicit LoginDialog(QWidget* parent = nullptr);

    QString Password() const;
    void SetPassword(const QString& text);

private:
    QLineEdit* password_;
};

}  // namespace korvel
