#pragma once
// Filter page "Date, time, cost" (dialog 242): the period, the starting time of day and the
// duration, cost and ring-time bounds.
#include "core/filter/call_filter.h"
#include "ui/filter/filter_page.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;

namespace korvel {

struct MoneyFormats;

class CPageFTDate final : public CFilterPage {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8225;

    CPageFTDate(FilterEdit& edit, const MoneyFormats& money, QWidget* parent);

    int DialogId() const override;
    int HelpContext() const override { return kHelpContext; }
    void ShowFilter() override;
    void StoreFilter() override;

private:
    void ReadControls(CallFilter& filter) const;
    void UpdateEnabling();

    const MoneyFormats& money_;
    CallFilter shown_{};      // the filter as it was when the page came to the front
    CallFilter displayed_{};  // what the controls made of it
    QCheckBox* fromOn_;
    QDateEdit* fromDate_;
    QTimeEdit* fromTime_;
    QCheckBox* toOn_;
    QDateEdit* toDate_;
    QTimeEdit* toTime_;
    QCheckBox* timeOn_;
    QTimeEdit* timeFrom_;
    QTimeEdit* timeTo_;
    QCheckBox* durationOn_;
    QLineEdit* minDuration_;
    QLineEdit* maxDuration_;
    QCheckBox* costOn_;
    QLineEdit* minCost_;
    QLineEdit* maxCost_;
    QCheckBox* ringOn_;
    QLineEdit* minRing_;
    QLineEdit* maxRing_;
};

}  // namespace korvel
