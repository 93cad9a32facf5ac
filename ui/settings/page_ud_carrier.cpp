/*
 * Builds the Carriers page: tabs choose a carrier, a line edit holds that carrier's name in the
 * working copy, and below sits a prefix list page for that carrier alone. When the tabs report
 * leaving a carrier, the name box is written back into data_.carriers. When they report a new
 * carrier, the name box is reloaded; if the carrier differs, the old prefix list stores its page
 * and is deleted, and a new one is built with the context's carrier set.
 */
#include "ui/settings/page_ud_carrier.h"

#include "core/platform/ansi.h"
#include "core/platform/profile.h"
#include "core/resources/dialog_ids.h"
#include "core/settings/user_data.h"
#include "ui/settings/carrier_tabs.h"
#include "ui/settings/record_dialog.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/ui_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace korvel {

CPrefixListPage::CPrefixListPage(CUserData& data, const ListContext& context,
                                 RecordDialogFn<UDPrefix> dialog, Profile& profile,
                                 Notifier& notifier, QWidget* parent)
    : ListPageOf<UDPrefix>(kDlgPageUDCarrier, CPageUDCarrier::kHelpContext, data, context, dialog,
                           profile, notifier, parent)
    , carrier_(context.carrier)
{
    // This list has no quick find, and its count goes into the caption numbered
    // kCtlCarrierTotalLabel. The label made next is for the list view and sits above it.
    RemoveQuickFind();
    SetTotalLabelId(kCtlCarrierTotalLabel);
    auto* label = MakeLabel(kCtlPrefixListLabel, this, View());
    TopArea()->addWidget(label);
    TranslateDialog(kDlgPageUDCarrier, this);
    setWindowTitle(QString());
}

bool CPrefixListPage::RunDialog(UDPrefix& record, bool single)
{
    // Add, Edit and the several-rows edit all run this, so every record the dialog accepts is
    // tidied with carrier_, the carrier this list was built for, before the list stores it.
    if (!ListPageOf<UDPrefix>::RunDialog(record, single))
        return false;
    TidyPrefix(record, carrier_);
    return true;
}

CPageUDCarrier::CPageUDCarrier(CUserData& data, const ListContext& context,
                               RecordDialogFn<UDPrefix> dialog, Profile& profile,
                               Notifier& notifier, QWidget* parent)
    : QWidget(parent)
    , data_(data)
    , profile_(profile)
    , notifier_(notifier)
    , dialog_(dialog)
    , prefs_(LoadPreferences(profile))
    , context_(context)
    , tabs_(new CarrierTabs(data, profile, this))
    , name_(MakeTextEdit(kCtlCarrierName, sizeof data.carriers[0].name - 1, this))
    , listArea_(new QVBoxLayout)
{
    // prefs_ is a member, so the context copied into each prefix list built later points at this
    // page's preferences.
    context_.prefs = &prefs_;
    auto* nameLine = new QHBoxLayout;
    nameLine->addWidget(MakeLabel(kCtlCarrierNameLabel, this, name_));
    nameLine->addWidget(name_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(nameLine);
    layout->addLayout(listArea_, 1);
    listArea_->setContentsMargins(0, 0, 0, 0);

    connect(tabs_, &CarrierTabs::Leaving, this, &CPageUDCarrier::StoreName);
    connect(tabs_, &CarrierTabs::CarrierChanged, this, &CPageUDCarrier::LoadCarrier);
    TranslateDialog(kDlgPageUDCarrier, this);
    setWindowTitle(QString());
    // Builds the first prefix list, for the carrier the tabs start on.
    LoadCarrier(tabs_->Carrier());
}

CPageUDCarrier::~CPageUDCarrier() = default;

void CPageUDCarrier::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    StoreName(tabs_->Carrier());
    tabs_->Activate();
}

void CPageUDCarrier::StoreName(int carrier)
{
    // An index outside 0 to kCarrierCount - 1 writes nothing. The box's length was capped at the
    // name field's size less one.
    if (carrier >= 0 && carrier < kCarrierCount)
        QStringToAnsi(name_->text(), data_.carriers[carrier].name);
}

void CPageUDCarrier::LoadCarrier(int carrier)
{
    name_->setText(AnsiToQString(data_.carriers[carrier].name));
    // The name box is reloaded every time, but a list already showing this carrier is kept as it
    // is.
    if (prefixes_ && context_.carrier == carrier)
        return;
    // A prefix list holds its carrier's set from its start: another carrier needs another list.
    if (prefixes_) {
        // The old list stores its page first, so its sort and column widths are written before it
        // is deleted.
        prefixes_->StorePage();
        delete prefixes_;
    }
    // This is set before the new list is built, because the list takes its carrier from the
    // context.
    context_.carrier = carrier;
    prefixes_ = new CPrefixListPage(data_, context_, dialog_, profile_, notifier_, this);
    listArea_->addWidget(prefixes_);
    prefixes_->show();
}

void CPageUDCarrier::StorePage()
{
    StoreName(tabs_->Carrier());
    if (prefixes_)
        prefixes_->StorePage();
}

// Leaving writes only the name; the prefix list's sort and widths are written by StorePage.
void CPageUDCarrier::LeavePage() { StoreName(tabs_->Carrier()); }

}  // namespace korvel
