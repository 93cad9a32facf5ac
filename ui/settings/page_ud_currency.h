#pragma once
// The Currency page: how amounts of the main currency are written, the alternative currency,
// the exchange rate between them with its history by date, and rounding of call costs.
#include "core/lists/date_list_traits.h"
#include "ui/settings/exchange_rate_dialog.h"
#include "ui/settings/list_page_of.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace korvel {

class CPageUDCurrency final : public ListPageOf<UDExchangeRate> {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 8259;

    CPageUDCurrency(CUserData& data, const ListContext& context,
                    RecordDialogFn<UDExchangeRate> dialog, Profile& profile, Notifier& notifier,
                    QWidget* parent = nullptr);

    const ExchangeRateLine& RateLine() const { return rateLine_; }
    QCheckBox* OverrideBox() const { return override_; }

    void StorePage() override;
    void LeavePage() override;

protected:
    void AddFrom(int sourceRow) override;

private:
    // Every control into the working copy, then the formats and the texts that show them.
    void StoreControls();
    void EnableMainBoxes();
    void ShowHistoryEnabled();

    CUserData& data_;
    RecordDialogFn<UDExchangeRate> dialog_;
    QCheckBox* override_;
    QLineEdit* mainSymbol_;
    QComboBox* mainPosition_;
    QComboBox* decimalSymbol_;
    QComboBox* decimals_;
    QComboBox* groupSymbol_;
    QComboBox* groupSize_;
    QCheckBox* roundCost_;
    QLineEdit* altSymbol_;
    QComboBox* altPosition_;
    ExchangeRateLine rateLine_;
    QCheckBox* useHistory_;
};

}  // namespace korvel
