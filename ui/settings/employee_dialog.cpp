/*
 * Builds the employee dialog field by field, fills it from a UDUser and writes the fields back on
 * OK. When several employees are edited at once, the extension and account code are disabled and
 * the extension is left empty; neither is written back. A blank cost modifier is then stored as
 * -1, so the caller sees the mixed marker again.
 */
#include "ui/settings/employee_dialog.h"

#include "core/format/texts.h"
#include "core/lists/distinct_texts.h"
#include "core/lists/import_parse.h"
#include "core/platform/ansi.h"
#include "core/resources/dialog_ids.h"
#include "ui/settings/record_dialog.h"
#include "ui/widgets/char_filter_controls.h"

#include <QComboBox>
#include <QLineEdit>

namespace korvel {

namespace {
constexpr int kHelpContext = 8263;
constexpr int kMixedModifier = -1;
constexpr int kNoChangeModifier = 100;
}  // namespace

bool EmployeeDialog(UDUser& record, bool single, const CUserData& data, QWidget* parent)
{
    RecordDialog dialog(kDlgEmployee, kHelpContext, parent);
    CharFilterEdit* extension = MakeFilteredEdit(kCtlExtensionField, kDigitChars, 10, &dialog);
    const uint32_t shownExtension = record.extension;
    if (single)
        extension->setText(ExtensionText(shownExtension, ShownExtensionForm()));
    CharFilterEdit* accountCode =
        MakeFilteredEdit(kCtlAccCodeField, kDigitChars, sizeof record.accountCode - 1, &dialog);
    accountCode->setText(AnsiToQString(record.accountCode));
    QLineEdit* name = MakeTextEdit(kCtlNameField, sizeof record.name - 1, &dialog);
    name->setText(AnsiToQString(record.name));
    QComboBox* department =
        MakeChoiceCombo(kCtlDepartmentField, sizeof record.department - 1,
                        DistinctDepartments(data), AnsiToQString(record.department), &dialog);
    CharFilterEdit* modifier = MakeFilteredEdit(kCtlCostModifier, kDigitChars, 9, &dialog);
    const int32_t shownModifier = record.costModifier;
    // -1 marks a modifier that differs across the chosen employees; it is shown as an empty box.
    if (shownModifier != kMixedModifier)
        modifier->setText(QString::number(shownModifier));
    // The modifier box is given half the width of the extension edit.
    modifier->setMaximumWidth(extension->sizeHint().width() / 2);

    extension->setEnabled(single);
    accountCode->setEnabled(single);
    dialog.AddField(extension);
    dialog.AddField(accountCode);
    dialog.AddField(name);
    dialog.AddField(department);
    dialog.AddField(modifier, QStringLiteral("%"));
    if (!dialog.Run())
        return false;

    if (single) {
        // An empty extension is stored as kNoExtension; otherwise LeadingNumber reads the leading
        // digits, e.g. "204" gives 204.
        record.extension = extension->text().isEmpty()
                               ? kNoExtension
                               : static_cast<uint32_t>(LeadingNumber(extension->text()));
        QStringToAnsi(accountCode->text(), record.accountCode);
    }
    QStringToAnsi(name->text(), record.name);
    QStringToAnsi(department->currentText(), record.department);
    if (!modifier->text().isEmpty())
        record.costModifier = static_cast<int32_t>(LeadingNumber(modifier->text()));
    else
        record.costModifier = single ? kNoChangeModifier : kMixedModifier;
    return true;
}

}  // namespace korvel
