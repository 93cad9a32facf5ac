/*
 * Builds the filter page for call kinds and number tests: outgoing and incoming, local,
 * long-distance and international, four user-named types, the cd pattern, the dialed number, the
 * contact, the destination and an invert box. ShowFilter and StoreFilter copy between the controls
 * and edit_.filter. Six of the boxes also write their flag into edit_.filter as soon as they
 * toggle. ShowFilter blocks those six, so showing a filter writes nothing back. UpdateEnabling
 * greys out a field whose test is off. It also greys out the contact and destination fields while
 * their unknown boxes are checked.
 */
#include "ui/filter/page_ft_type.h"

#include "core/filter/filter_edit.h"
#include "core/lang/text.h"
#include "core/platform/ansi.h"
#include "core/prefs/preferences.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/user_data.h"
#include "ui/filter/filter_controls.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvel {

namespace {

// With more contacts than this, the contact box gets no list and its text can only be typed.
constexpr int kMaxListedContacts = 2000;

}  // namespace

CPageFTType::CPageFTType(FilterEdit& edit, const CUserData& userData, const Preferences& prefs,
                         QWidget* parent)
    : CFilterPage(edit, parent)
{
    outgoing_ = MakeCheck(kCtlFilterOutgoing, this);
    incoming_ = MakeCheck(kCtlFilterIncoming, this);
    local_ = MakeCheck(kCtlFilterLocal, this);
    longDistance_ = MakeCheck(kCtlFilterLongDistance, this);
    international_ = MakeCheck(kCtlFilterIntl, this);
    for (int i = 0; i < 4; ++i)
        userType_[i] = MakeCheck(kCtlUserType1 + i, this);

    cdOn_ = MakeCheck(kCtlFilterCdOn, this);
    cd_ = MakeEditableCombo(kCtlFilterCd, 2, this);
    cd_->addItems({QStringLiteral("TR"), QStringLiteral("DS"), QStringLiteral("DI"),
                   QStringLiteral("FW"), QStringLiteral("NA")});

    numberOn_ = MakeCheck(kCtlFilterNumberOn, this);
    // The dialed-number edit accepts the characters of kDigitChars plus '*', up to 31 of them.
    auto* number = new CharFilterEdit(kDigitChars + QLatin1Char('*'), this);
    SetControlId(number, kCtlFilterNumber);
    number->setMaxLength(31);
    number_ = number;
    numberExact_ = MakeCheck(kCtlFilterNumberExact, this);

    contactOn_ = MakeCheck(kCtlFilterContactOn, this);
    contact_ = MakeEditableCombo(kCtlContactField, 63, this);
    if (userData.contacts.size() <= kMaxListedContacts) {
        QStringList names;
        for (const NameEntry& n : userData.ContactNames())
            names.append(AnsiToQString(n.text));
        contact_->addItems(names);
    }
    contactExact_ = MakeCheck(kCtlFilterContactExact, this);
    unknownNumbers_ = MakeCheck(kCtlFilterUnknownNumbers, this);

    destinationOn_ = MakeCheck(kCtlFilterDestinationOn, this);
    destination_ = MakeEditableCombo(kCtlFilterDestination, 131, this);
    QStringList destinations;
    destinations.reserve(static_cast<qsizetype>(userData.destinations.size()));
    // Destination names come from DestinationName by index, in userData order.
    for (std::size_t i = 0; i < userData.destinations.size(); ++i)
        destinations.append(userData.DestinationName(static_cast<int>(i)));
    destination_->addItems(destinations);
    unknownDestinations_ = MakeCheck(kCtlFilterUnknownDest, this);
    invert_ = MakeCheck(kCtlFilterInvert, this);

    auto* kinds = new QGridLayout;
    kinds->addWidget(outgoing_, 0, 0);
    kinds->addWidget(incoming_, 1, 0);
    kinds->addWidget(local_, 0, 1);
    kinds->addWidget(longDistance_, 1, 1);
    kinds->addWidget(international_, 2, 1);
    // i % 2 gives row 0 or 1, and 2 + i / 2 gives column 2 or 3. Types 1 and 2 go in column 2, and
    // types 3 and 4 in column 3.
    for (int i = 0; i < 4; ++i)
        kinds->addWidget(userType_[i], i % 2, 2 + i / 2);

    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    grid->addWidget(cdOn_, 0, 0);
    grid->addWidget(cd_, 0, 1, Qt::AlignLeft);
    grid->addWidget(numberOn_, 1, 0);
    grid->addWidget(number_, 1, 1);
    grid->addWidget(numberExact_, 1, 2);
    grid->addWidget(contactOn_, 2, 0);
    grid->addWidget(contact_, 2, 1);
    grid->addWidget(contactExact_, 2, 2);
    grid->addWidget(unknownNumbers_, 3, 1);
    grid->addWidget(destinationOn_, 4, 0);
    grid->addWidget(destination_, 4, 1, 1, 2);
    grid->addWidget(unknownDestinations_, 5, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kinds);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(invert_);
    layout->addStretch(1);

    TranslateDialog(kDlgPageFTType, this);
    // Runs after TranslateDialog, so a name from prefs replaces the translated text. An empty name
    // gives the loaded text followed by the type number; for i = 2 that is the text plus " 3".
    for (int i = 0; i < 4; ++i) {
        const QString name = prefs.userTypeName[i];
        userType_[i]->setText(name.isEmpty()
                                  ? LoadText(kStrUserDefinedType) + QString::asprintf(" %d", i + 1)
                                  : name);
    }

    // Each box writes its flag at once, so the enabling follows the filter.
    // (Setters, not member pointers: the filter is packed, and a member pointer's access
    // would not know that its field may sit unaligned.)
    using Set = void (*)(CallFilter&, int32_t);
    // set is captured by value and writes straight into edit_.filter, not into a copy.
    // UpdateEnabling then reads the boxes.
    const auto follow = [this](QCheckBox* box, Set set) {
        connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
            set(edit_.filter, on ? 1 : 0);
            UpdateEnabling();
        });
    };
    follow(cdOn_, [](CallFilter& f, int32_t on) { f.cdOn = on; });
    follow(numberOn_, [](CallFilter& f, int32_t on) { f.dialedOn = on; });
    follow(contactOn_, [](CallFilter& f, int32_t on) { f.contactOn = on; });
    follow(unknownNumbers_, [](CallFilter& f, int32_t on) { f.unknownNumbers = on; });
    follow(destinationOn_, [](CallFilter& f, int32_t on) { f.destinationOn = on; });
    follow(unknownDestinations_, [](CallFilter& f, int32_t on) { f.unknownDestinations = on; });
}

int CPageFTType::DialogId() const { return kDlgPageFTType; }

void CPageFTType::ShowFilter()
{
    const CallFilter& f = edit_.filter;
    // Blocks only the six boxes connected through follow, so showing a filter writes no flag back
    // and calls no UpdateEnabling; the other boxes have no handlers in this file.
    const QSignalBlocker blockers[] = {
        QSignalBlocker(cdOn_),          QSignalBlocker(numberOn_),
        QSignalBlocker(contactOn_),     QSignalBlocker(unknownNumbers_),
        QSignalBlocker(destinationOn_), QSignalBlocker(unknownDestinations_)};
    ShowFlag(outgoing_, f.outgoing);
    ShowFlag(incoming_, f.incoming);
    ShowFlag(local_, f.local);
    ShowFlag(longDistance_, f.longDistance);
    ShowFlag(international_, f.international);
    for (int i = 0; i < 4; ++i)
        ShowFlag(userType_[i], f.userType[i]);
    ShowFlag(cdOn_, f.cdOn);
    cd_->setEditText(AnsiToQString(f.cdPattern));
    ShowFlag(numberOn_, f.dialedOn);
    number_->setText(AnsiToQString(f.dialedPattern));
    ShowFlag(numberExact_, f.dialedExact);
    ShowFlag(contactOn_, f.contactOn);
    contact_->setEditText(AnsiToQString(f.contact));
    ShowFlag(contactExact_, f.contactExact);
    ShowFlag(unknownNumbers_, f.unknownNumbers);
    ShowFlag(destinationOn_, f.destinationOn);
    destination_->setEditText(AnsiToQString(f.destination));
    ShowFlag(unknownDestinations_, f.unknownDestinations);
    ShowFlag(invert_, f.invert);
    // Needed because the blocked boxes did not update the enabling themselves.
    UpdateEnabling();
}

void CPageFTType::StoreFilter()
{
    CallFilter& f = edit_.filter;
    f.outgoing = FlagOf(outgoing_);
    f.incoming = FlagOf(incoming_);
    f.local = FlagOf(local_);
    f.longDistance = FlagOf(longDistance_);
    f.international = FlagOf(international_);
    for (int i = 0; i < 4; ++i)
        f.userType[i] = FlagOf(userType_[i]);
    f.cdOn = FlagOf(cdOn_);
    // The text is converted into a three-char buffer. Only its first two chars are copied into
    // cdPattern, e.g. both letters of "TR".
    char cd[3];
    QStringToAnsi(cd_->currentText(), cd);
    f.cdPattern[0] = cd[0];
    f.cdPattern[1] = cd[1];
    f.dialedOn = FlagOf(numberOn_);
    QStringToAnsi(number_->text(), f.dialedPattern);
    f.dialedExact = FlagOf(numberExact_);
    f.contactOn = FlagOf(contactOn_);
    QStringToAnsi(contact_->currentText(), f.contact);
    f.contactExact = FlagOf(contactExact_);
    f.unknownNumbers = FlagOf(unknownNumbers_);
    f.destinationOn = FlagOf(destinationOn_);
    QStringToAnsi(destination_->currentText(), f.destination);
    f.unknownDestinations = FlagOf(unknownDestinations_);
    f.invert = FlagOf(invert_);
}

void CPageFTType::UpdateEnabling()
{
    cd_->setEnabled(cdOn_->isChecked());
    number_->setEnabled(numberOn_->isChecked());
    numberExact_->setEnabled(numberOn_->isChecked());
    // unknownNumbers_ is usable only while the contact test is on. Checking it disables the
    // contact text and its exact box. The destination fields follow the same rule with
    // unknownDestinations_.
    unknownNumbers_->setEnabled(contactOn_->isChecked());
    const bool contactText = contactOn_->isChecked() && !unknownNumbers_->isChecked();
    contact_->setEnabled(contactText);
    contactExact_->setEnabled(contactText);
    unknownDestinations_->setEnabled(destinationOn_->isChecked());
    destination_->setEnabled(destinationOn_->isChecked() && !unknownDestinations_->isChecked());
}

}  // namespace korvel
