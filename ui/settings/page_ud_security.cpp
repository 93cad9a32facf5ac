/*
 * Edits the login settings in the working copy's header. There is a box for whether login is
 * required, boxes for the supervisor, manager and operator levels, and a change-password button
 * for each of four levels, the administrator first. Every click on a box rewrites the four header
 * fields and re-runs the enable rules. A new password is set as soon as the asker returns one.
 */
#include "ui/settings/page_ud_security.h"

#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/shell/change_password_dialog.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace korvel {

CPageUDSecurity::CPageUDSecurity(CUserData& data, QWidget* parent)
    : QWidget(parent)
    , data_(data)
    , asker_(&ChangePassword)
    , loginRequired_(MakeCheck(kCtlLoginRequired, this, data.header.loginRequired != 0))
{
    auto* group = new QGroupBox(this);
    SetControlId(group, kCtlSecurityLevelsGroup);
    administrator_ = MakeLabel(kCtlLevelAdministrator, group);
    // The boxes follow the header's order (supervisor, manager, operator), and their control ids
    // run on from kCtlLevelSupervisor.
    const int enabled[3] = {data.header.supervisorEnabled, data.header.managerEnabled,
                            data.header.operatorEnabled};
    for (int i = 0; i < 3; ++i)
        levels_[static_cast<size_t>(i)] =
            MakeCheck(kCtlLevelSupervisor + i, group, enabled[i] != 0);
    // Button 0 is the administrator's and buttons 1 to 3 belong to the three level boxes; level is
    // the index passed on to SetPassword.
    for (int level = 0; level < 4; ++level) {
        auto* button = MakeButton(kCtlChangePasswordFirst + level, group);
        change_[static_cast<size_t>(level)] = button;
        connect(button, &QPushButton::clicked, this, [this, level] { ChangePasswordOf(level); });
    }

    // The Administrator's text lines up with the texts of the level boxes below it.
    administrator_->setIndent(style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                              style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));

    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(0, 1);
    grid->setHorizontalSpacing(24);
    grid->addWidget(administrator_, 0, 0);
    grid->addWidget(change_[0], 0, 1);
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(levels_[static_cast<size_t>(i)], i + 1, 0);
        grid->addWidget(change_[static_cast<size_t>(i) + 1], i + 1, 1);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(loginRequired_);
    layout->addSpacing(8);
    layout->addWidget(group);
    layout->addStretch(1);

    // clicked fires only on user action, so setting the boxes in code writes nothing into the
    // header.
    connect(loginRequired_, &QCheckBox::clicked, this, &CPageUDSecurity::LevelClicked);
    for (QCheckBox* box : levels_)
        connect(box, &QCheckBox::clicked, this, &CPageUDSecurity::LevelClicked);
    TranslateDialog(kDlgPageUDSecurity, this);
    setWindowTitle(QString());
    UpdateEnabled();
}

void CPageUDSecurity::LevelClicked()
{
    // All four fields are rewritten on any click, whichever box changed.
    data_.header.loginRequired = loginRequired_->isChecked() ? 1 : 0;
    data_.header.supervisorEnabled = levels_[0]->isChecked() ? 1 : 0;
    data_.header.managerEnabled = levels_[1]->isChecked() ? 1 : 0;
    data_.header.operatorEnabled = levels_[2]->isChecked() ? 1 : 0;
    UpdateEnabled();
}

void CPageUDSecurity::UpdateEnabled()
{
    // Without login every level control is disabled; with login, a level's button also needs its
    // box checked. Example: with login on and manager unchecked, change_[2] is disabled,
    // change_[1] and change_[3] follow their boxes, and change_[0] is enabled.
    const bool on = loginRequired_->isChecked();
    administrator_->setEnabled(on);
    change_[0]->setEnabled(on);
    for (size_t i = 0; i < levels_.size(); ++i) {
        levels_[i]->setEnabled(on);
        change_[i + 1]->setEnabled(on && levels_[i]->isChecked());
    }
}

void CPageUDSecurity::ChangePasswordOf(int level)
{
    // When the asker is cancelled it returns nothing, and the password stays as it was.
    if (const std::optional<QString> typed = asker_(this))
        data_.SetPassword(level, *typed);
}

}  // namespace korvel
