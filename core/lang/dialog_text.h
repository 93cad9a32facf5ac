#pragma once
// The wording of dialogs, pages and their controls after translation, falling back to the
// built-in tables when the current language and the base catalogue have nothing.
#include <QString>

namespace korvel {

// Also the tab title of a property page.
QString DialogCaptionText(int dialogId);
QString DialogControlText(int dialogId, int controlId);

}  // namespace korvel
