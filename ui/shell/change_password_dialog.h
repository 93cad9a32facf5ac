#pragma once
// Dialog 206 "Change password": the new password of one level, typed twice. Stored passwords
// are hashes, so both boxes start empty.
#include "core/platform/notifier.h"

#include <QDialog>

#include <optional>

class QLineEdit;

namespace korvel {

class ChangePasswordDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8261;

    // notifier: nullptr shows message boxes.
    explicit ChangePasswordDialog(QWidget* parent = nullptr, Notifier* notifier = nullptr);

    QString Password() const;
    // Stays open with warning 25381 while the two texts differ.
    void accept() override;

private:
    QLineEdit* password_;
    QLineEdit* confirm_;
    Notifier* notifier_;
};

// The new password of a level, or nothing when the dialog was cancelled.
std::optional<QString> ChangePassword(QWidget* parent);

}  // namespace korvel
