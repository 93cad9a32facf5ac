#pragma once
// The Help button of a dialog, which shows the page of its help context in the help window, and
// the row of buttons it usually ends.
class QDialog;
class QDialogButtonBox;
class QPushButton;
class QWidget;

namespace korvel {

// A "Help" button (control 9) that shows the help of this context, also on F1.
QPushButton* MakeHelpButton(int helpContext, QWidget* dialog);

// OK, Cancel and Help (controls 1, 2 and 9) wired to the dialog's accept and reject.
QDialogButtonBox* MakeOkCancelHelpButtons(int helpContext, QDialog* dialog);

}  // namespace korvel
