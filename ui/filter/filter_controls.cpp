/*
 * Builds and reads the controls the filter pages share.
 */
#include "ui/filter/filter_controls.h"

#include "core/platform/ansi.h"
#include "core/settings/user_data.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace korvel {

// Any nonzero flag shows as checked, and FlagOf gives back only 0 or 1.
void ShowFlag(QCheckBox* box, int32_t flag) { box->setChecked(flag != 0); }

int32_t FlagOf(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

QComboBox* MakeEditableCombo(QComboBox* box, int maxLength)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The width comes from a fixed count of characters, not from measuring every item: the
    // destination and contact boxes hold thousands.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Room for 18 characters sets the box's minimum width.
    box->setMinimumContentsLength(18);
    // A limit of 0 or less leaves the line edit unlimited.
    if (maxLength > 0)
        box->lineEdit()->setMaxLength(maxLength);
    return box;
}

QComboBox* MakeEditableCombo(int controlId, int maxLength, QWidget* parent)
{
    return MakeEditableCombo(MakeCombo(controlId, parent), maxLength);
}

QComboBox* MakeFilteredCombo(int controlId, const QString& allowed, int maxLength, QWidget* parent)
{
    auto* c = new CharFilterCombo(allowed, parent);
    SetControlId(c, controlId);
    // The limit is passed as 0 here and set through the box's own SetMaxLength instead.
    MakeEditableCombo(c, 0);
    if (maxLength > 0)
        c->SetMaxLength(maxLength);
    return c;
}

QStringList NameTexts(const std::vector<NameEntry>& names)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(names.size()));
    // Entries keep their order, and each ANSI text is converted to a QString.
    for (const NameEntry& n : names)
        list.append(AnsiToQString(n.text));
    return list;
}

}  // namespace korvel
