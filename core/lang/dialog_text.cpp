/*
 * Returns a dialog caption or control text from the loaded translation when that translation has
 * the key, otherwise the built-in text from the resource tables.
 */
#include "core/lang/dialog_text.h"

#include "core/lang/catalog_keys.h"
#include "core/lang/translations.h"
#include "core/resources/dialog_texts.h"

namespace korvel {

QString DialogCaptionText(int dialogId)
{
    if (std::optional<QString> text = Translate(DialogCaptionKey(dialogId)))
        return *std::move(text);
    return DialogCaption(dialogId);
}

QString DialogControlText(int dialogId, int controlId)
{
    if (std::optional<QString> text = Translate(ControlKey(dialogId, controlId)))
        return *std::move(text);
    return ControlText(dialogId, controlId);
}

}  // namespace korvel
