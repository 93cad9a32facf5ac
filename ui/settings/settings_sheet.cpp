#include "ui/settings/settings_sheet.h"

#include "core/lang/dialog_text.h"
#include "core/lang/text.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "ui/lang/help_window.h"
#include "ui/settings/carrier_tabs.h"
#include "ui/settings/page_ud_carrier.h"
#include "ui/settings/page_ud_contact.h"
#include "ui/settings/page_ud_currency.h"
#include "ui/settings/page_ud_holiday.h"
#include "ui/settings/page_ud_project.h"
#include "ui/settings/page_ud_rate.h"
#include "ui/settings/page_ud_security.h"
#include "ui/settings/page_ud_trunk.h"
#include "ui/settings/page_ud_user.h"
#include "ui/settings/toll_rate_list.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace korvel {
namespace {

// The caption of each page is its dialog's; the pages still to come keep their places.
// The window manager's border around the sheet, which is not known before the sheet is shown.
constexpr int kWindowFrameAllowance = 8;

constexpr int kPageDialog[CSheetUD::kPageCount] = {
    kDlgPageUDCarrier, kDlgPageUDRate,    kDlgPageUDUser,     kDlgPageUDTrunk,    kDlgPageUDContact,
    kDlgPageUDProject, kDlgPageUDHoliday, kDlgPageUDCurrency, kDlgPageUDSecurity,
};

// The list page of Record's set (page is one) with the target's record selected; nullptr when
// the target holds no such record or the list has it no more.
template <class Record>
CListPage* SelectOn(QWidget* page, const SheetRecord& target)
{
    const auto* record = std::get_if<Record>(&target.record);
    auto* list = static_cast<ListPageOf<Record>*>(page);
    return record && list->SelectRecord(*record) ? list : nullptr;
}

}  // namespace

CSheetUD::CSheetUD(const CUserData& data, const RecordDialogs& dialogs, int extensionForm,
                   int trunkForm, Profile& profile, Notifier& notifier, int firstPage,
                   bool security, QWidget* parent)
    : QDialog(parent)
    , context_(copy_, extensionForm, trunkForm)
    , tabs_(new QTabWidget(this))
{
    copy_.CopyFrom(data);
    setWindowTitle(LoadText(kStrSettingsCaption));

    auto* carrier = new CPageUDCarrier(copy_, context_, dialogs.prefix, profile, notifier, tabs_);
    AddPage(kPageCarriers, carrier, carrier);
    auto* rate = new CPageUDRate(copy_, extensionForm, trunkForm, profile, notifier, tabs_);
    AddPage(kPageRates, rate, rate);
    auto* user = new CPageUDUser(copy_, context_, dialogs.employee, profile, notifier, tabs_);
    AddPage(kPageDirectory, user, user);
    auto* trunk = new CPageUDTrunk(copy_, context_, dialogs.trunk, profile, notifier, tabs_);
    AddPage(kPageTrunks, trunk, trunk);
    auto* contact = new CPageUDContact(copy_, context_, dialogs.contact, profile, notifier, tabs_);
    AddPage(kPageContacts, contact, contact);
    auto* project = new CPageUDProject(copy_, context_, dialogs.project, profile, notifier, tabs_);
    AddPage(kPageProjects, project, project);
    auto* holiday = new CPageUDHoliday(copy_, context_, profile, notifier, tabs_);
    AddPage(kPageHolidays, holiday, holiday);
    auto* currency =
        new CPageUDCurrency(copy_, context_, dialogs.exchangeRate, profile, notifier, tabs_);
    AddPage(kPageCurrency, currency, currency);
    if (security) {
        auto* page = new CPageUDSecurity(copy_, tabs_);
        AddPage(kPageSecurity, page, page);
    }
    if (firstPage < 0 || firstPage >= kPageCount || !ShowPage(firstPage))
        tabs_->setCurrentIndex(0);
    previousTab_ = tabs_->currentIndex();
    connect(tabs_, &QTabWidget::currentChanged, this, &CSheetUD::TabChanged);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSheetUD::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // No button is the sheet's default: Enter reaches the sheet only from controls that do not
    // take it, and goes no further. A focused button takes Enter itself and is pressed.
    for (QPushButton* push : findChildren<QPushButton*>())
        push->setAutoDefault(true);

    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] {
        if (SettingsPage* page = pages_[static_cast<size_t>(CurrentPage())])
            ShowHelp(this, page->HelpContext());
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
    // Wide enough for the five Directory columns at their default widths; on showing, wider as
    // far as the screen allows when a page's list asks for more.
    resize(800, 540);
}

CSheetUD::~CSheetUD() = default;

void CSheetUD::AddPage(int page, QWidget* widget, SettingsPage* settingsPage)
{
    tabPage_[tabs_->count()] = page;
    tabs_->addTab(widget, DialogCaptionText(kPageDialog[page]));
    widgets_[static_cast<size_t>(page)] = widget;
    pages_[static_cast<size_t>(page)] = settingsPage;
}

int CSheetUD::CurrentPage() const
{
    const int tab = tabs_->currentIndex();
    return tab < 0 ? kPageDirectory : tabPage_[tab];
}

bool CSheetUD::ShowPage(int page)
{
    if (page < 0 || page >= kPageCount || !widgets_[static_cast<size_t>(page)])
        return false;
    tabs_->setCurrentWidget(widgets_[static_cast<size_t>(page)]);
    return true;
}

QString CSheetUD::PageCaption(int page)
{
    return page >= 0 && page < kPageCount ? DialogCaptionText(kPageDialog[page]) : QString();
}

void CSheetUD::ShowRecord(const SheetRecord& target)
{
    target_ = target;
    if (isVisible())
        SelectTarget();
}

void CSheetUD::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    WidenToPages();
    // The pages shown with the sheet have sorted and loaded their carrier by now.
    SelectTarget();
}

void CSheetUD::SelectTarget()
{
    const SheetRecord target = std::exchange(target_, SheetRecord{});
    if (!ShowPage(target.page))
        return;
    QWidget* page = PageWidget(target.page);
    CListPage* list = nullptr;
    switch (target.page) {
    case kPageCarriers: {
        auto* carriers = static_cast<CPageUDCarrier*>(page);
        carriers->Tabs()->SetCarrier(target.carrier);
        list = SelectOn<UDPrefix>(carriers->Prefixes(), target);
        break;
    }
    case kPageRates: {
        auto* rates = static_cast<CPageUDRate*>(page);
        rates->Tabs()->SetCarrier(target.carrier);
        if (target.rateMode >= 0)
            rates->SetMode(target.rateMode);
        list = SelectOn<UDDestination>(&rates->TollList(), target);
        rates->SelectLocalRow(target.localRow);
        break;
    }
    case kPageDirectory: list = SelectOn<UDUser>(page, target); break;
    case kPageTrunks: list = SelectOn<UDTrunk>(page, target); break;
    case kPageContacts: list = SelectOn<UDContact>(page, target); break;
    case kPageProjects: list = SelectOn<UDProject>(page, target); break;
    case kPageCurrency: list = SelectOn<UDExchangeRate>(page, target); break;
    default: break;
    }
    if (!list)
        return;
    list->View()->setFocus();
    // Scrolled again once the sheet's layout has given the list its final height, to the middle
    // where the eye looks for it.
    QPointer<QTableView> view = list->View();
    QTimer::singleShot(0, this, [view] {
        if (view)
            view->scrollTo(view->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

void CSheetUD::TabChanged(int tab)
{
    if (previousTab_ >= 0 && previousTab_ < tabs_->count())
        pages_[static_cast<size_t>(tabPage_[previousTab_])]->LeavePage();
    previousTab_ = tab;
}

void CSheetUD::accept()
{
    for (SettingsPage* page : pages_)
        if (page)
            page->StorePage();
    QDialog::accept();
}

void CSheetUD::WidenToPages()
{
    QWidget* current = tabs_->currentWidget();
    if (widened_ || !current || !screen())
        return;
    widened_ = true;
    // Laid out by now: what surrounds a page is the sheet's width less the page's.
    int wanted = 0;
    for (const SettingsPage* page : pages_)
        if (page)
            wanted = std::max(wanted, page->WidthWanted());
    const int around = width() - current->width();
    const int fits = screen()->availableGeometry().width() - kWindowFrameAllowance;
    const int widthNow = std::min(wanted + around, fits);
    if (widthNow <= width())
        return;
    resize(widthNow, height());
    adjustPosition(parentWidget());
}

void CSheetUD::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: event->accept(); return;
    default: QDialog::keyPressEvent(event);
    }
}

}  // namespace korvel
