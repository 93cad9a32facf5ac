/*
 * Lays out one carrier's cost-calculation controls in three group boxes and moves them to and from
 * a UDCarrier. Load fills the controls from the carrier's flags and fields, and Store rebuilds the
 * flags and fields from the controls; both use the same order for grace_. The two "use supplied"
 * check boxes work as a pair, where checking one clears the other. Enable and ShowSymbols keep the
 * currency combo, the pulse value and the symbol labels in step with those boxes and with the
 * chosen currency.
 */
#include "ui/settings/cost_calc_panel.h"

#include "core/format/money.h"
#include "core/resources/dialog_ids.h"
#include "ui/settings/record_dialog.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvel {
namespace {

constexpr int kNumberLength = 9;
// These three id tables run parallel to grace_: index i gives the edit, its caption and its
// seconds label for the same grace period.
constexpr int kGraceIds[5] = {kCtlGraceLocal, kCtlGraceLongDistance, kCtlGraceIntl,
                              kCtlGraceIncoming, kCtlGraceUser};
constexpr int kGraceLabelIds[5] = {kCtlGraceLocalLabel, kCtlGraceLongDistanceLabel,
                                   kCtlGraceIntlLabel, kCtlGraceIncomingLabel, kCtlGraceUserLabel};
constexpr int kGraceSecIds[5] = {kCtlGraceLocalSec, kCtlGraceLongDistanceSec, kCtlGraceIntlSec,
                                 kCtlGraceIncomingSec, kCtlGraceUserSec};

QGroupBox* Group(int controlId, QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    SetControlId(group, controlId);
    return group;
}

}  // namespace

CostCalcPanel::CostCalcPanel(const MoneyFormats& formats, QWidget* parent)
    : QWidget(parent)
    , formats_(formats)
    , useCost_(MakeCheck(kCtlUseSuppliedCost, this))
    , usePulses_(MakeCheck(kCtlUseSuppliedPulses, this))
    , currency_(MakeCombo(kCtlSuppliedCurrency, this))
    , pulseValue_(MakeFilteredEdit(kCtlPulseValue, QString::fromLatin1(kMoneyEditChars), 15, this))
    , symbolLeft_(MakeLabel(kCtlPulseSymbolLeft, this))
    , symbolRight_(MakeLabel(kCtlPulseSymbolRight, this))
    , modifier_(MakeFilteredEdit(kCtlCostModifier, kDigitChars, kNumberLength, this))
    , startRate_(MakeCheck(kCtlStartRateForAll, this))
{
    for (int i = 0; i < 5; ++i)
        grace_[i] = MakeFilteredEdit(kGraceIds[i], kDigitChars, kNumberLength, this);
    // Two empty items stand for the main and the alternative currency; Load fills in their
    // symbols.
    currency_->addItems({QString(), QString()});

    QGroupBox* supplied = Group(kCtlSuppliedGroup, this);
    auto* suppliedGrid = new QGridLayout(supplied);
    suppliedGrid->addWidget(useCost_, 0, 0, 1, 2);
    suppliedGrid->addWidget(usePulses_, 1, 0, 1, 2);
    suppliedGrid->addWidget(MakeLabel(kCtlSuppliedCurrencyLabel, supplied, currency_), 2, 0);
    suppliedGrid->addWidget(currency_, 2, 1, Qt::AlignLeft);
    suppliedGrid->addWidget(MakeLabel(kCtlPulseValueLabel, supplied, pulseValue_), 3, 0);
    auto* pulseLine = new QHBoxLayout;
    pulseLine->addWidget(symbolLeft_);
    pulseLine->addWidget(pulseValue_);
    pulseLine->addWidget(symbolRight_);
    pulseLine->addStretch(1);
    suppliedGrid->addLayout(pulseLine, 3, 1);
    suppliedGrid->setColumnStretch(1, 1);

    QGroupBox* grace = Group(kCtlGraceGroup, this);
    auto* graceGrid = new QGridLayout(grace);
    for (int i = 0; i < 5; ++i) {
        graceGrid->addWidget(MakeLabel(kGraceLabelIds[i], grace, grace_[i]), i, 0);
        graceGrid->addWidget(grace_[i], i, 1);
        graceGrid->addWidget(MakeLabel(kGraceSecIds[i], grace), i, 2);
    }
    graceGrid->setColumnStretch(3, 1);

    QGroupBox* other = Group(kCtlOtherSettingsGroup, this);
    auto* otherGrid = new QGridLayout(other);
    otherGrid->addWidget(MakeLabel(kCtlCostModifierLabel, other, modifier_), 0, 0);
    otherGrid->addWidget(modifier_, 0, 1);
    otherGrid->addWidget(MakeLabel(kCtlCostModifierPercent, other), 0, 2);
    otherGrid->addWidget(startRate_, 1, 0, 1, 3);
    otherGrid->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(supplied);
    layout->addWidget(grace);
    layout->addWidget(other);
    layout->addStretch(1);

    // Checking one box clears the other, whose own handler then runs as well. Both handlers end in
    // Enable, so the user can never leave both boxes on.
    connect(useCost_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            usePulses_->setChecked(false);
        Enable();
    });
    connect(usePulses_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            useCost_->setChecked(false);
        Enable();
    });
    // A change of currency changes which symbol, and on which side, is shown around the pulse
    // value.
    connect(currency_, &QComboBox::currentIndexChanged, this, &CostCalcPanel::ShowSymbols);
}

void CostCalcPanel::Load(const UDCarrier& carrier)
{
    const int32_t flags = carrier.flags;
    // The currency page may have changed the symbols since.
    currency_->setItemText(0, formats_.format[0].symbol);
    currency_->setItemText(1, formats_.format[1].symbol);
    useCost_->setChecked((flags & kCarrierUseSuppliedCost) != 0);
    // If a carrier's flags hold both bits, supplied cost wins and the pulses box stays off. Store
    // writes back only one of the two bits.
    usePulses_->setChecked((flags & kCarrierUseSuppliedCost) == 0 &&
                           (flags & kCarrierUseSuppliedPulses) != 0);
    // The alternative-currency bit selects item 1; without it, item 0, the main currency, is
    // selected.
    currency_->setCurrentIndex((flags & kCarrierSuppliedAltCurrency) != 0 ? 1 : 0);
    pulseValue_->setText(MoneyToEditText(formats_, carrier.pulseValue, false));
    // The carrier keeps three grace periods in an array and two in separate fields. Gathering them
    // here lets one loop fill the five edits in grace_'s order.
    const int32_t graces[5] = {carrier.grace[0], carrier.grace[1], carrier.grace[2],
                               carrier.graceIncoming, carrier.graceUserDefined};
    for (int i = 0; i < 5; ++i)
        grace_[i]->setText(QString::number(graces[i]));
    modifier_->setText(QString::number(carrier.costModifier));
    startRate_->setChecked((flags & kCarrierStartRateForAll) != 0);
    // Both are called directly because setChecked and setCurrentIndex emit nothing when the value
    // is unchanged. The symbols may still have changed even when the index has not.
    ShowSymbols();
    Enable();
}

void CostCalcPanel::Store(UDCarrier& carrier) const
{
    // toInt gives 0 for an empty or unparsable edit, so a blank grace period is stored as 0.
    carrier.grace[0] = grace_[0]->text().toInt();
    carrier.grace[1] = grace_[1]->text().toInt();
    carrier.grace[2] = grace_[2]->text().toInt();
    carrier.graceIncoming = grace_[3]->text().toInt();
    carrier.graceUserDefined = grace_[4]->text().toInt();
    carrier.pulseValue = MoneyFromEditText(formats_, pulseValue_->text(), false);
    carrier.costModifier = modifier_->text().toInt();
    // The currency bit is written even when both boxes are off and the combo is disabled. Of the
    // two supplied bits, at most one is set, and supplied cost takes precedence.
    int32_t flags = currency_->currentIndex() == 1 ? kCarrierSuppliedAltCurrency : 0;
    if (useCost_->isChecked())
        flags |= kCarrierUseSuppliedCost;
    else if (usePulses_->isChecked())
        flags |= kCarrierUseSuppliedPulses;
    if (startRate_->isChecked())
        flags |= kCarrierStartRateForAll;
    carrier.flags = flags;
}

void CostCalcPanel::Enable()
{
    // The currency matters only when a supplied value is used, and the pulse value only for
    // pulses.
    currency_->setEnabled(useCost_->isChecked() || usePulses_->isChecked());
    pulseValue_->setEnabled(usePulses_->isChecked());
}

void CostCalcPanel::ShowSymbols()
{
    // Any index other than 1, including -1 when the combo has no current item, uses the main
    // format 0.
    const int format = currency_->currentIndex() == 1 ? 1 : 0;
    symbolLeft_->setText(CurrencySymbolBeside(formats_, format, false));
    symbolRight_->setText(CurrencySymbolBeside(formats_, format, true));
}

}  // namespace korvel
