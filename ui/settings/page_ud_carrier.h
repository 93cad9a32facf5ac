#pragma once
// The Carriers page: the six carriers' names and each carrier's dialing prefixes.
#include "core/lists/prefix_traits.h"
#include "core/prefs/preferences.h"
#include "ui/settings/list_page_of.h"

#include <QWidget>

class QLineEdit;
class QVBoxLayout;

namespace korvel {

class CarrierTabs;

// The prefix list of one carrier; the Carriers page builds another one at every carrier switch.
class CPrefixListPage final : public ListPageOf<UDPrefix> {
public:
    CPrefixListPage(CUserData& data, const ListContext& context, RecordDialogFn<UDPrefix> dialog,
                    Profile& profile, Notifier& notifier, QWidget* parent);

protected:
    // The dialog knows nothing of the carrier being edited: its rules are applied here.
    bool RunDialog(UDPrefix& record, bool single) override;

private:
    const int carrier_;
};

class CPageUDCarrier final : public QWidget, public SettingsPage {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8257;

    CPageUDCarrier(CUserData& data, const ListContext& context, RecordDialogFn<UDPrefix> dialog,
                   Profile& profile, Notifier& notifier, QWidget* parent = nullptr);
    ~CPageUDCarrier() override;

    CarrierTabs* Tabs() const { return tabs_; }
    QLineEdit* NameBox() const { return name_; }
    CPrefixListPage* Prefixes() const { return prefixes_; }

    void StorePage() override;
    void LeavePage() override;
    int HelpContext() const override { return kHelpContext; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StoreName(int carrier);
    void LoadCarrier(int carrier);

    CUserData& data_;
    Profile& profile_;
    Notifier& notifier_;
    RecordDialogFn<UDPrefix> dialog_;
    Preferences prefs_;
    ListContext context_;
    CarrierTabs* tabs_;
    QLineEdit* name_;
    QVBoxLayout* listArea_;
    CPrefixListPage* prefixes_ = nullptr;
};

}  // namespace korvel
