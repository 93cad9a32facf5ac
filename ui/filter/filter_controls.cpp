#include "ui/filter/filter_controls.h"

#include "ui/widgets/control_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace korvel {

void ShowFlag(QCheckBox* box, int32_t flag) { box->setChecked(flag != 0); }

int32_t FlagOf(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

QComboBox* MakeEditableCombo(QComboBox* box, int maxLength)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The width comes from a fixed count of characters, not from measuring every item: the
    // destination and contact boxes hold thousands.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(18);
    if (maxLength > 0)
        box->lineEdit()->setMaxLength(maxLength);
    return box;
}

QComboBox* MakeEditableCombo(int controlId, int maxLength, QWidget* parent)
{
    return MakeEditableCombo(MakeCombo(controlId, parent), maxLength);
}

}  // namespace korvel
