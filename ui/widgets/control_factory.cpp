/*
 * Makes labels, check boxes, combo boxes and push buttons as children of the given parent. Each
 * carries its control number and no text, so TranslateDialog or FindControl can find it later.
 */
#include "ui/widgets/control_factory.h"

#include "ui/widgets/control_id.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace korvel {

QLabel* MakeLabel(int controlId, QWidget* parent, QWidget* buddy)
{
    auto* label = new QLabel(parent);
    SetControlId(label, controlId);
    // With a buddy, the label's mnemonic moves focus to that widget.
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QCheckBox* MakeCheck(int controlId, QWidget* parent, bool checked)
{
    auto* check = new QCheckBox(parent);
    SetControlId(check, controlId);
    check->setChecked(checked);
    return check;
}

QComboBox* MakeCombo(int controlId, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    SetControlId(combo, controlId);
    return combo;
}

QPushButton* MakeButton(int controlId, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    SetControlId(button, controlId);
    // Without auto-default, the button does not take Enter for itself.
    button->setAutoDefault(false);
    return button;
}

}  // namespace korvel
