#pragma once
// Dialog 205 "Login" and the rule that turns a typed password into a login level.
#include <QDialog>

class QLineEdit;

namespace korvel {

class CUserData;

// The first level whose password equals text: Administrator, then Supervisor, Manager and
// Operator, each only while enabled; -1 when none matches.
int MatchLoginLevel(const CUserData& userData, const QString& text);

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
