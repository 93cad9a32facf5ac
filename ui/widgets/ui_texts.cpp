/*
 * Puts translated wording on widgets. MenuItemText falls back to the built-in string.
 * TranslateDialog sets the dialog's caption and walks every descendant, giving each tagged button,
 * label or group box the text for its control number.
 */
#include "ui/widgets/ui_texts.h"

#include "core/lang/dialog_text.h"
#include "core/lang/translations.h"
#include "ui/widgets/control_id.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace korvel {

QString MenuItemText(uint32_t key, const QString& builtIn)
{
    return Translate(key).value_or(builtIn);
}

void TranslateDialog(int dialogId, QWidget* dialog)
{
    const QString caption = DialogCaptionText(dialogId);
    // An empty caption leaves the current window title.
    if (!caption.isEmpty())
        dialog->setWindowTitle(caption);
    const auto widgets = dialog->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const int id = ControlIdOf(w);
        // Untagged widgets read as 0 and are skipped.
        if (id == 0)
            continue;
        const QString text = DialogControlText(dialogId, id);
        // A control with no translated text keeps its current wording.
        if (text.isEmpty())
            continue;
        // Widgets of other types, such as combo boxes, are left unchanged even when a text exists.
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            group->setTitle(text);
    }
}

}  // namespace korvel
