#pragma once
// The settings sheet `CSheetUD` (caption 25290): the pages over one working copy of the
// settings database; OK and Cancel only. Nothing reaches the caller's database before OK.
#include "core/lists/record_list.h"
#include "core/settings/user_data.h"
#include "ui/settings/list_page_of.h"
#include "ui/settings/sheet_record.h"

#include <QDialog>

#include <array>

class QTabWidget;

namespace korvel {

class CPageUDContact;
class CPageUDProject;
class CPageUDSecurity;
class CPageUDTrunk;
class CPageUDUser;
class Notifier;
class Profile;
class SettingsPage;

// The edit dialogs the list pages open.
struct RecordDialogs {
    RecordDialogFn<UDUser> employee;
    RecordDialogFn<UDTrunk> trunk;
    RecordDialogFn<UDContact> contact;
    RecordDialogFn<UDProject> project;
    RecordDialogFn<UDPrefix> prefix;
    RecordDialogFn<UDExchangeRate> exchangeRate;
};

class CSheetUD final : public QDialog {
    Q_OBJECT
public:
    // Every page in its place; the stored last page is an index into this order, so it stays
    // right whichever pages a sheet shows.
    enum Page {
        kPageCarriers = 0,
        kPageRates = 1,
        kPageDirectory = 2,
        kPageTrunks = 3,
        kPageContacts = 4,
        kPageProjects = 5,
        kPageHolidays = 6,
        kPageCurrency = 7,
        kPageSecurity = 8,
        kPageCount = 9
    };

    // firstPage: an index of Page; security: the Administrator is logged in.
    CSheetUD(const CUserData& data, const RecordDialogs& dialogs, int extensionForm, int trunkForm,
             Profile& profile, Notifier& notifier, int firstPage, bool security,
             QWidget* parent = nullptr);
    ~CSheetUD() override;

    CUserData& WorkingCopy() { return copy_; }
    // The Page in front.
    int CurrentPage() const;
    // Shows a page; false when the sheet has none such.
    bool ShowPage(int page);
    // Shows the page of target on its carrier with its record selected and in view. Before the
    // sheet is shown, waits until the pages have loaded what they show.
    void ShowRecord(const SheetRecord& target);
    // The tab caption of a page.
    static QString PageCaption(int page);
    // nullptr for a page the sheet does not show.
    QWidget* PageWidget(int page) const { return widgets_[static_cast<size_t>(page)]; }
    QTabWidget* Tabs() const { return tabs_; }

    void accept() override;

protected:
    // Enter and Escape belong to the control with the focus: the sheet closes only through its
    // buttons and its close box.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AddPage(int page, QWidget* widget, SettingsPage* settingsPage);
    void TabChanged(int tab);
    void SelectTarget();
    // Once, on the first show: as wide as the widest list page wants, within the screen.
    void WidenToPages();

    CUserData copy_;
    ListContext context_;
    QTabWidget* tabs_;
    std::array<QWidget*, kPageCount> widgets_{};
    std::array<SettingsPage*, kPageCount> pages_{};
    int tabPage_[kPageCount] = {};  // tab index -> Page
    int previousTab_ = -1;
    bool widened_ = false;
    SheetRecord target_;
};

}  // namespace korvel
