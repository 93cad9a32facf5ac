#pragma once
// Small pieces the filter pages share: the filter's 0/1 flags on check boxes and editable
// boxes with a length limit.
#include <cstdint>

class QCheckBox;
class QComboBox;
class QWidget;

namespace korvel {

void ShowFlag(QCheckBox* box, int32_t flag);
int32_t FlagOf(const QCheckBox* box);

// An editable box that never adds the typed text to its list; maxLength 0: no limit.
QComboBox* MakeEditableCombo(QComboBox* box, int maxLength);
QComboBox* MakeEditableCombo(int controlId, int maxLength, QWidget* parent);

}  // namespace korvel
