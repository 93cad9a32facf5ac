#pragma once
// Translated wording on widgets: menu item texts and the controls of a dialog, found by the
// numbers they carry.
#include <QString>

#include <cstdint>

class QWidget;

namespace korvel {

// The property that carries an action's command number.
inline constexpr char kCommandIdProperty[] = "commandId";

// The translation of a menu item's key, else its built-in text.
QString MenuItemText(uint32_t key, const QString& builtIn);

// Sets the caption and the text of every descendant that carries a control number with a text.
void TranslateDialog(int dialogId, QWidget* dialog);

}  // namespace korvel
