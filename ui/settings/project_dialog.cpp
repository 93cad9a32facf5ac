/*
 * Edits one project, or several at once, through the shared key-and-name dialog. The account code
 * and name are turned into text, edited, and written back only on OK, with the account code
 * written only for a single record.
 */
#include "ui/settings/project_dialog.h"

#include "core/lists/distinct_texts.h"
#include "core/platform/ansi.h"
#include "core/resources/dialog_ids.h"
#include "ui/settings/record_dialog.h"
#include "ui/widgets/char_filter_controls.h"

namespace korvel {

namespace {
constexpr int kHelpContext = 8268;
}  // namespace

bool ProjectDialog(UDProject& record, bool single, const CUserData& data, QWidget* parent)
{
    // The limits are the record's field sizes minus one, which leaves room for the terminating
    // zero. The account code takes digits only, and the existing project names are passed to the
    // form.
    const KeyAndNameForm form{kDlgProject,
                              kHelpContext,
                              kCtlAccCodeField,
                              kDigitChars,
                              sizeof record.accountCode - 1,
                              sizeof record.name - 1,
                              DistinctProjectNames(data)};
    QString accountCode = AnsiToQString(record.accountCode);
    QString name = AnsiToQString(record.name);
    if (!RunKeyAndNameDialog(form, single, accountCode, name, parent))
        return false;
    if (single)
        QStringToAnsi(accountCode, record.accountCode);
    QStringToAnsi(name, record.name);
    return true;
}

}  // namespace korvel
