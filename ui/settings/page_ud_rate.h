#pragma once
// The Rates page (265): for the carrier of the carrier tabs, its toll rates by destination, its
// local and incoming rates, or its cost-calculation settings, one of the three at a time.
#include "core/lists/record_list.h"
#include "ui/settings/settings_page.h"

#include <QWidget>

#include <memory>

class QRadioButton;
class QStackedWidget;
class QTableWidget;

namespace korvel {

class CarrierTabs;
class CostCalcPanel;
class CTollRateList;
class CUserData;
class Notifier;
class Profile;

class CPageUDRate final : public QWidget, public SettingsPage {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8264;
    enum Mode {
        kModeToll = 0,
        kModeLocal = 1,
        kModeCostCalc = 2
    };

    CPageUDRate(CUserData& data, int extensionForm, int trunkForm, Profile& profile,
                Notifier& notifier, QWidget* parent = nullptr);
    ~CPageUDRate() override;

    CTollRateList& TollList() const { return *toll_; }
    QTableWidget* LocalList() const { return local_; }
    CarrierTabs* Tabs() const { return carrierTabs_; }
    int Carrier() const { return context_->carrier; }
    int Mode() const { return mode_; }
    void SetMode(int mode);
    // Opens the rate editor on the selected rows of the local list.
    void EditLocal();
    // Selects only this row of the local list (0 local, 1 incoming).
    void SelectLocalRow(int row);

    void StorePage() override;
    void LeavePage() override;
    int HelpContext() const override { return kHelpContext; }
    // The toll list's columns, the widest content of the page.
    int WidthWanted() const override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CarrierChosen(int carrier);
    void CarrierLeft(int carrier);
    void ShowLocalRows();

    CUserData& data_;
    Profile& profile_;
    // The toll list reads the carrier from here at every call.
    std::unique_ptr<ListContext> context_;
    int editorPage_ = 0;
    int mode_ = kModeToll;
    bool shown_ = false;

    CarrierTabs* carrierTabs_;
    QRadioButton* modes_[3];
    QStackedWidget* stack_;
    CTollRateList* toll_;
    QTableWidget* local_;
    CostCalcPanel* costCalc_;
};

}  // namespace korvel
