/*
 * Builds a Help button for a dialog's help context and a standard OK, Cancel and Help button box.
 * The button's click and an F1 shortcut on the dialog run the same lambda, which calls ShowHelp
 * with the dialog and the context. Every button carries its control number, so TranslateDialog can
 * give it text.
 */
#include "ui/widgets/help_button.h"

#include "core/resources/dialog_ids.h"
#include "ui/lang/help_window.h"
#include "ui/widgets/control_id.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>

namespace korvel {

QPushButton* MakeHelpButton(int helpContext, QWidget* dialog)
{
    auto* button = new QPushButton(dialog);
    SetControlId(button, kCtlHelp);
    // Not auto-default, so Enter still reaches the dialog's OK button.
    button->setAutoDefault(false);
    const auto show = [dialog, helpContext] { ShowHelp(dialog, helpContext); };
    // With the button as context object, the connection ends when the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, button, show);
    // F1 as well; a shortcut of the button itself would go with its translated text.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, dialog);
    // The shortcut belongs to the dialog, but the button as context ties F1 to the button's
    // lifetime too.
    QObject::connect(f1, &QShortcut::activated, button, show);
    return button;
}

QDialogButtonBox* MakeOkCancelHelpButtons(int helpContext, QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    SetControlId(buttons->button(QDialogButtonBox::Ok), kCtlOk);
    SetControlId(buttons->button(QDialogButtonBox::Cancel), kCtlCancel);
    buttons->addButton(MakeHelpButton(helpContext, dialog), QDialogButtonBox::HelpRole);
    // Wiring the box's accepted and rejected signals to the dialog closes it through OK or Cancel.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

}  // namespace korvel
