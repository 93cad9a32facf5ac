#pragma once
// The Help button of a dialog: shows the page of its help context in the help window.
class QPushButton;
class QWidget;

namespace korvel {

// A "Help" button (control 9) that shows the help of this context, also on F1.
QPushButton* MakeHelpButton(int helpContext, QWidget* dialog);

}  // namespace korvel
