/*
 * Runs the record dialog for one prefix, or for several at once when single is false. It fills the
 * controls from the record and keeps their enabled state in line with the call type and check
 * boxes while the dialog is open. On OK it writes the controls back. A mixed value shows no
 * selection, and the field is then left as it was, except the call type, which becomes
 * kMixedNumber.
 */
#include "ui/settings/prefix_dialog.h"

#include "core/lists/prefix_traits.h"
#include "core/platform/ansi.h"
#include "core/platform/profile.h"
#include "core/prefs/preferences.h"
#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/settings/record_dialog.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"

#include <QCheckBox>
#include <QComboBox>

namespace korvel {

namespace {
constexpr int kHelpContext = 8257;
// Call types below this index are built in; from this index on they are user-defined.
constexpr int kFirstUserType = 3;
}  // namespace

bool PrefixDialog(UDPrefix& record, bool single, const CUserData& data, QWidget* parent)
{
    RecordDialog dialog(kDlgPrefix, kHelpContext, parent);
    CharFilterEdit* prefix =
        MakeFilteredEdit(kCtlPrefix, QStringLiteral("0123456789*"), 31, &dialog);
    // Several prefixes cannot share one prefix text, so the prefix is filled and editable only for
    // a single record.
    if (single)
        prefix->setText(AnsiToQString(record.prefix));
    prefix->setEnabled(single);
    const int32_t shownType = record.callType;
    CharFilterEdit* intlCode = MakeFilteredEdit(kCtlIntlCode, kDigitChars, 31, &dialog);
    // Type 0 keeps no international code, so none is shown for it.
    if (shownType != 0)
        intlCode->setText(AnsiToQString(record.intlCode));

    QComboBox* callType = MakeCombo(kCtlCallType, &dialog);
    const Preferences prefs = LoadPreferences(AppProfile());
    for (int type = 0; type < kCallTypeCount; ++type)
        callType->addItem(CallTypeName(type, &prefs));
    // An out-of-range type, as in a mixed multiple edit, leaves the combo unselected.
    callType->setCurrentIndex(shownType >= 0 && shownType < kCallTypeCount ? shownType : -1);

    const int32_t shownFlags = record.flags;
    QCheckBox* treatAsLocal =
        MakeCheck(kCtlTreatAsLocal, &dialog, (shownFlags & kPrefixTreatAsLocal) != 0);
    QCheckBox* freeCalls = MakeCheck(kCtlFreeCalls, &dialog, (shownFlags & kPrefixFree) != 0);

    const int32_t shownCarrier = record.changeCarrierTo;
    // Carriers count from 1 in the record and 0 means no change. For example, changeCarrierTo 2
    // checks the box and selects combo entry 1, while an out-of-range value selects nothing.
    QCheckBox* changeCarrier = MakeCheck(kCtlChangeCarrier, &dialog, shownCarrier > 0);
    QComboBox* carrier = MakeCombo(kCtlCarrierField, &dialog);
    for (const UDCarrier& c : data.carriers)
        carrier->addItem(AnsiToQString(c.name));
    carrier->setCurrentIndex(shownCarrier > 0 && shownCarrier <= kCarrierCount ? shownCarrier - 1
                                                                               : -1);

    // A type left undecided by a multiple edit may be user-defined on some of the prefixes.
    const auto userType = [callType] {
        return callType->currentIndex() < 0 || callType->currentIndex() >= kFirstUserType;
    };
    // Treat-as-local and free calls apply only to user types. The international code is disabled
    // for type 0 and for a user type treated as local. The carrier combo follows its box.
    const auto applyRules = [=] {
        const bool user = userType();
        treatAsLocal->setEnabled(user);
        freeCalls->setEnabled(user);
        intlCode->setEnabled(callType->currentIndex() != 0 && !(user && treatAsLocal->isChecked()));
        carrier->setEnabled(changeCarrier->isChecked());
    };
    QObject::connect(callType, &QComboBox::currentIndexChanged, &dialog, applyRules);
    QObject::connect(treatAsLocal, &QCheckBox::toggled, &dialog, applyRules);
    QObject::connect(changeCarrier, &QCheckBox::toggled, &dialog, applyRules);
    // This runs once so that the first state matches the loaded record.
    applyRules();

    dialog.AddField(prefix);
    dialog.AddField(intlCode);
    dialog.AddField(callType);
    dialog.AddRow(treatAsLocal);
    dialog.AddRow(freeCalls);
    dialog.AddRow(changeCarrier);
    dialog.AddRow(carrier);
    if (!dialog.Run())
        return false;

    if (single)
        QStringToAnsi(prefix->text(), record.prefix);
    QStringToAnsi(intlCode->text(), record.intlCode);
    // An unselected type is written as kMixedNumber.
    record.callType = callType->currentIndex() >= 0 ? callType->currentIndex() : kMixedNumber;
    // Type 0 and treat-as-local both empty the international code after it is copied, so text
    // typed before the field was disabled is not kept.
    if (record.callType == 0)
        record.intlCode[0] = '\0';
    // Flags are rebuilt from scratch, so for a built-in type both flags are cleared whatever the
    // boxes show.
    int32_t flags = 0;
    if (userType()) {
        if (treatAsLocal->isChecked()) {
            flags |= kPrefixTreatAsLocal;
            record.intlCode[0] = '\0';
        }
        if (freeCalls->isChecked())
            flags |= kPrefixFree;
    }
    record.flags = flags;
    // With no carrier selected the field is left alone; otherwise the box decides between the
    // carrier's 1-based number and 0.
    if (carrier->currentIndex() >= 0)
        record.changeCarrierTo = changeCarrier->isChecked() ? carrier->currentIndex() + 1 : 0;
    return true;
}

}  // namespace korvel
