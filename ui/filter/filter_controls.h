#pragma once
// Small pieces the filter pages share: the filter's 0/1 flags on check boxes and editable
// boxes with a length limit.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QWidget;

namespace korvel {

struct NameEntry;

void ShowFlag(QCheckBox* box, int32_t flag);
int32_t FlagOf(const QCheckBox* box);

// An editable box that never adds the typed text to its list; maxLength 0: no limit.
QComboBox* MakeEditableCombo(QComboBox* box, int maxLength);
QComboBox* MakeEditableCombo(int controlId, int maxLength, QWidget* parent);
// An editable box that takes only the allowed characters when typed.
QComboBox* MakeFilteredCombo(int controlId, const QString& allowed, int maxLength, QWidget* parent);

// The texts of a names list of the settings database.
QStringList NameTexts(const std::vector<NameEntry>& names);

}  // namespace korvel
