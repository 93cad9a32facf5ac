#pragma once
// The Security page: whether a password is asked at start, which levels may be used and the
// password of each level, all written into the working copy at once.
#include "ui/settings/settings_page.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace korvel {

class CUserData;

class CPageUDSecurity final : public QWidget, public SettingsPage {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8261;
    // The new password of a level, nothing when cancelled; the change-password dialog unless
    // replaced.
    using PasswordAsker = std::function<std::optional<QString>(QWidget* parent)>;

    explicit CPageUDSecurity(CUserData& data, QWidget* parent = nullptr);

    void SetPasswordAsker(PasswordAsker asker) { asker_ = std::move(asker); }
    void ChangePasswordOf(int level);

    // Every change is in the working copy already.
    void StorePage() override {}
    int HelpContext() const override { return kHelpContext; }

private:
    void LevelClicked();
    void UpdateEnabled();

    CUserData& data_;
    PasswordAsker asker_;
    QCheckBox* loginRequired_;
    QLabel* administrator_;
    std::array<QCheckBox*, 3> levels_;
    std::array<QPushButton*, 4> change_;
};

}  // namespace korvel
