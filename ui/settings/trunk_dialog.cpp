/*
 * Runs the trunk dialog over one record, or over a blend of several trunks when single is false.
 * The fields are filled from the record and from the database's trunk groups and carrier names.
 * After OK, the trunk number and the carrier are written back only when they hold a value, while
 * the group text is always written.
 */
#include "ui/settings/trunk_dialog.h"

#include "core/format/texts.h"
#include "core/lists/distinct_texts.h"
#include "core/lists/import_parse.h"
#include "core/platform/ansi.h"
#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/settings/record_dialog.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"

#include <QComboBox>

namespace korvel {

namespace {
constexpr int kHelpContext = 8262;
}  // namespace

bool TrunkDialog(UDTrunk& record, bool single, const CUserData& data, QWidget* parent)
{
    RecordDialog dialog(kDlgTrunk, kHelpContext, parent);
    // Digits only, at most 10 of them. The number is shown and editable for a single trunk only.
    CharFilterEdit* number = MakeFilteredEdit(kCtlTrunkNumber, kDigitChars, 10, &dialog);
    const uint32_t shownNumber = record.trunk;
    if (single)
        number->setText(TrunkText(shownNumber, ShownTrunkForm()));
    number->setEnabled(single);
    QComboBox* group =
        MakeChoiceCombo(kCtlNameField, sizeof record.group - 1, DistinctTrunkGroups(data),
                        AnsiToQString(record.group), &dialog);
    QComboBox* carrier = MakeCombo(kCtlCarrierField, &dialog);
    for (const UDCarrier& c : data.carriers)
        carrier->addItem(AnsiToQString(c.name));
    // A mixed or unknown carrier chooses none and stays as it is unless one is chosen.
    const int32_t shownCarrier = record.carrier;
    carrier->setCurrentIndex(shownCarrier >= 0 && shownCarrier < kCarrierCount ? shownCarrier : -1);

    dialog.AddField(number);
    dialog.AddField(group);
    dialog.AddField(carrier);
    if (!dialog.Run())
        return false;

    // An emptied number leaves the stored trunk as it was.
    if (single && !number->text().isEmpty())
        record.trunk = static_cast<uint32_t>(LeadingNumber(number->text()));
    QStringToAnsi(group->currentText(), record.group);
    // A mixed carrier of -1 that the user leaves unchosen stays -1.
    if (carrier->currentIndex() >= 0)
        record.carrier = carrier->currentIndex();
    return true;
}

}  // namespace korvel
