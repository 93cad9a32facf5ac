#pragma once
// The cost-calculation settings of one carrier on the Rates page: use of the charge information
// the carrier supplies, the grace periods, the global cost modifier, the call-start rate.
#include "core/settings/ud_records.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace korvel {

struct MoneyFormats;

class CostCalcPanel final : public QWidget {
    Q_OBJECT
public:
    CostCalcPanel(const MoneyFormats& formats, QWidget* parent);

    void Load(const UDCarrier& carrier);
    // The flags are rebuilt from the controls alone.
    void Store(UDCarrier& carrier) const;

private:
    void Enable();
    void ShowSymbols();

    const MoneyFormats& formats_;
    QCheckBox* useCost_;
    QCheckBox* usePulses_;
    QComboBox* currency_;
    QLineEdit* pulseValue_;
    QLabel* symbolLeft_;
    QLabel* symbolRight_;
    QLineEdit* grace_[5];  // local, long distance, international, incoming, user defined
    QLineEdit* modifier_;
    QCheckBox* startRate_;
};

}  // namespace korvel
