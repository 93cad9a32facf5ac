/*
 * Edits a contact through the shared key-and-name dialog, turning the record's fixed ANSI fields
 * into QStrings and back on OK.
 */
#include "ui/settings/contact_dialog.h"

#include "core/lists/distinct_texts.h"
#include "core/platform/ansi.h"
#include "core/resources/dialog_ids.h"
#include "ui/settings/record_dialog.h"
#include "ui/widgets/char_filter_controls.h"

namespace korvel {

namespace {
constexpr int kHelpContext = 8258;
}  // namespace

bool ContactDialog(UDContact& record, bool single, const CUserData& data, QWidget* parent)
{
    // Each length limit is one less than its char array, which leaves room for the terminator; the
    // number accepts digits and '*'.
    const KeyAndNameForm form{kDlgContact,
                              kHelpContext,
                              kCtlContactNumber,
                              kDigitChars + QLatin1Char('*'),
                              sizeof record.number - 1,
                              sizeof record.name - 1,
                              DistinctContactNames(data)};
    QString number = AnsiToQString(record.number);
    QString name = AnsiToQString(record.name);
    if (!RunKeyAndNameDialog(form, single, number, name, parent))
        return false;
    // When several contacts are edited at once the number field is disabled, so only the name is
    // written back.
    if (single)
        QStringToAnsi(number, record.number);
    QStringToAnsi(name, record.name);
    return true;
}

}  // namespace korvel
