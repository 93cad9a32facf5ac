#pragma once
// The small controls of dialogs and pages, each made carrying its control number; the wording
// comes later from the dialog's translation.
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace korvel {

QLabel* MakeLabel(int controlId, QWidget* parent, QWidget* buddy = nullptr);
QCheckBox* MakeCheck(int controlId, QWidget* parent, bool checked = false);
QComboBox* MakeCombo(int controlId, QWidget* parent);
// Not a default button: Enter in a dialog keeps going to its OK button.
QPushButton* MakeButton(int controlId, QWidget* parent);

}  // namespace korvel
