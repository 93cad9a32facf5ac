/*
 * Builds the three kinds of rate editor page from a rate block's values and reads them back into
 * record values. The helpers in the anonymous namespace make the digit and money boxes, the
 * currency drop-down, the time pickers and the short rows that put a box beside its seconds label
 * or currency symbols; AddRow then captions each row in a grid. The General page owns the currency
 * choice: when it changes, it relabels its own four symbols and emits CurrencyChanged with the new
 * index, the value a period page's SetCurrency takes. Nothing reaches a record until a caller asks
 * for Code/Country/City, Store or Stored.
 */
#include "ui/settings/rate_editor_pages.h"

#include "core/format/calendar.h"
#include "core/format/money.h"
#include "core/lang/text.h"
#include "core/lists/rate_texts.h"
#include "core/resources/dialog_ids.h"
#include "core/resources/string_ids.h"
#include "ui/settings/record_dialog.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace korvel {
namespace {

// Used both as the "minute" unit in seconds and as the unit that takes the place of a stored or
// typed 0.
constexpr int kSecondsPerMinute = 60;
// Nine digits at most keep toInt within int32 range, since 999,999,999 is below 2^31.
constexpr int kNumberLength = 9;
constexpr int kMoneyLength = 15;
// These values are combo indices, so they must match the order of the items added to unitKind_ in
// the period page.
enum UnitKind {
    kUnitOwn = 0,
    kUnitMinute = 1,
    kUnitSecond = 2
};

// Accepts only kDigitChars up to kNumberLength characters, and starts with the value in decimal.
QLineEdit* DigitsBox(int controlId, int32_t value, QWidget* parent)
{
    QLineEdit* box = MakeFilteredEdit(controlId, kDigitChars, kNumberLength, parent);
    box->setText(QString::number(value));
    return box;
}

// QString::toInt gives 0 for an empty or unparsable text, so an emptied box stores 0.
int32_t DigitsOf(const QLineEdit* box) { return box->text().toInt(); }

// Written with MoneyToEditText and read back in Store/Stored with MoneyFromEditText, using the
// same formats and the same false flag.
QLineEdit* MoneyBox(int controlId, double value, const MoneyFormats& formats, QWidget* parent)
{
    QLineEdit* box =
        MakeFilteredEdit(controlId, QString::fromLatin1(kMoneyEditChars), kMoneyLength, parent);
    box->setText(MoneyToEditText(formats, value, false));
    return box;
}

QLabel* SecLabel(QWidget* parent) { return new QLabel(LoadText(kStrUnitSec), parent); }

// Index 0 shows format[0]'s symbol and index 1 format[1]'s. Any nonzero currency selects 1,
// because the caller passes block.flags & kRateAltCurrency, which is the bit's value and not 1.
QComboBox* CurrencyCombo(int controlId, int currency, const MoneyFormats& formats, QWidget* parent)
{
    QComboBox* combo = MakeCombo(controlId, parent);
    combo->addItem(formats.format[0].symbol);
    combo->addItem(formats.format[1].symbol);
    combo->setCurrentIndex(currency != 0 ? 1 : 0);
    return combo;
}

// A money box between the symbols its currency puts on either side.
QHBoxLayout* MoneyLine(QLabel* left, QLineEdit* box, QLabel* right)
{
    auto* line = new QHBoxLayout;
    line->addWidget(left);
    line->addWidget(box);
    line->addWidget(right);
    line->addStretch(1);
    return line;
}

// A field at its own width, the rest of the row empty.
QHBoxLayout* LeftLine(QWidget* field)
{
    auto* line = new QHBoxLayout;
    line->addWidget(field);
    line->addStretch(1);
    return line;
}

// A digit box followed by the seconds label, for the duration-type fields.
QHBoxLayout* SecondsLine(QLineEdit* box, QWidget* parent)
{
    auto* line = new QHBoxLayout;
    line->addWidget(box);
    line->addWidget(SecLabel(parent));
    line->addStretch(1);
    return line;
}

// hour % 24 and minute % 60 keep an out-of-range stored byte a valid QTime; for example, hour 25
// shows as 01.
QTimeEdit* TimePicker(int controlId, uint8_t hour, uint8_t minute, QWidget* parent)
{
    auto* picker = new QTimeEdit(parent);
    SetControlId(picker, controlId);
    picker->setDisplayFormat(Calendar().timePickerFormat);
    picker->setTime(QTime(hour % 24, minute % 60));
    return picker;
}

// Appends at the grid's current row count, so rows appear in the order of the calls; the caption
// is built from the field's control id and parent.
void AddRow(QGridLayout* grid, QWidget* field, QLayout* line)
{
    const int row = grid->rowCount();
    grid->addWidget(MakeLabel(ControlIdOf(field), field->parentWidget(), field), row, 0);
    grid->addLayout(line, row, 1);
}

}  // namespace

// The code box is disabled when single is false, meaning several destinations are edited at once.
// The code is limited to 31 digits, and the country and city to 63 characters each.
RateCodePage::RateCodePage(const QString& code, const QString& country, const QString& city,
                           const QStringList& countries, bool single, QWidget* parent)
    : QWidget(parent)
    , code_(MakeFilteredEdit(kCtlDestinationCode, kDigitChars, 31, this))
    , country_(MakeChoiceCombo(kCtlCountry, 63, countries, country, this))
    , city_(MakeTextEdit(kCtlCity, 63, this))
{
    code_->setText(code);
    code_->setEnabled(single);
    city_->setText(city);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (QWidget* field : std::initializer_list<QWidget*>{code_, country_, city_}) {
        grid->addWidget(MakeLabel(ControlIdOf(field), this, field), row, 0);
        grid->addWidget(field, row++, 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    // Runs after every control with a control id has been created.
    TranslateDialog(kDlgPageUDERateCode, this);
}

QString RateCodePage::Code() const { return code_->text(); }
// For an editable combo, currentText is the typed text, so a country that is not in the list comes
// back as typed.
QString RateCodePage::Country() const { return country_->currentText(); }
QString RateCodePage::City() const { return city_->text(); }

// formats_ is kept by reference, so the MoneyFormats passed in must outlive the page.
RateGeneralPage::RateGeneralPage(const UDRateBlock& block, const MoneyFormats& formats,
                                 QWidget* parent)
    : QWidget(parent)
    , formats_(formats)
    , currency_(CurrencyCombo(kCtlRateCurrency, block.flags & kRateAltCurrency, formats, this))
    , minDuration_(DigitsBox(kCtlMinDuration, block.minDuration, this))
    , minCost_(MoneyBox(kCtlMinCost, block.minCost, formats, this))
    , initialTime_(DigitsBox(kCtlInitialTime, block.initialTime, this))
    , initialCharge_(MoneyBox(kCtlInitialCharge, block.initialCharge, formats, this))
    , roundTo_(DigitsBox(kCtlRoundTo, block.roundTo, this))
    , discard_(MakeCheck(kCtlDiscardRemainder, this, (block.flags & kRateDiscardRemainder) != 0))
    , symbols_{MakeLabel(kCtlSymbolLeft, this), MakeLabel(kCtlSymbolRight, this),
               MakeLabel(kCtlSymbolLeft2, this), MakeLabel(kCtlSymbolRight2, this)}
{
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    AddRow(grid, currency_, LeftLine(currency_));
    AddRow(grid, minDuration_, SecondsLine(minDuration_, this));
    AddRow(grid, minCost_, MoneyLine(symbols_[0], minCost_, symbols_[1]));
    AddRow(grid, initialTime_, SecondsLine(initialTime_, this));
    AddRow(grid, initialCharge_, MoneyLine(symbols_[2], initialCharge_, symbols_[3]));
    AddRow(grid, roundTo_, SecondsLine(roundTo_, this));
    // The check box goes in column 1 with no caption, because it carries its own text.
    grid->addWidget(discard_, grid->rowCount(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    TranslateDialog(kDlgPageUDERateGeneral, this);
    // Called once before the connection below is made, so the first labels match the stored
    // currency without emitting CurrencyChanged.
    ShowSymbols();
    connect(currency_, &QComboBox::currentIndexChanged, this, [this](int index) {
        ShowSymbols();
        Q_EMIT CurrencyChanged(index);
    });
}

// Any index other than 1, including -1 when nothing is selected, counts as the main currency.
int RateGeneralPage::Currency() const { return currency_->currentIndex() == 1 ? 1 : 0; }

// Even indices are the left labels and odd ones the right. For example, i = 3 is the right-hand
// symbol of the initial charge box.
void RateGeneralPage::ShowSymbols()
{
    const int format = Currency();
    for (int i = 0; i < 4; ++i)
        symbols_[i]->setText(CurrencySymbolBeside(formats_, format, i % 2 == 1));
}

// The flags are rebuilt from the two bits alone, so any other bit already in block.flags is
// cleared. For example, alternative currency with discard checked gives kRateAltCurrency |
// kRateDiscardRemainder.
void RateGeneralPage::Store(UDRateBlock& block) const
{
    block.minDuration = DigitsOf(minDuration_);
    block.minCost = MoneyFromEditText(formats_, minCost_->text(), false);
    block.initialTime = DigitsOf(initialTime_);
    block.initialCharge = MoneyFromEditText(formats_, initialCharge_->text(), false);
    block.roundTo = DigitsOf(roundTo_);
    block.flags = (Currency() == 1 ? kRateAltCurrency : 0) |
                  (discard_->isChecked() ? kRateDiscardRemainder : 0);
}

// A stored unit of 0 is shown as 60 seconds.
RatePeriodPage::RatePeriodPage(UDRatePeriod period, int currency, const MoneyFormats& formats,
                               QWidget* parent)
    : QWidget(parent)
    , formats_(formats)
    , active_(MakeCheck(kCtlPeriodActive, this, (period.flags & kPeriodActive) != 0))
    , days_{new QRadioButton(this), new QRadioButton(this), new QRadioButton(this)}
    , from_(TimePicker(kCtlWindowFrom, period.fromHour, period.fromMinute, this))
    , to_(TimePicker(kCtlWindowTo, period.toHour, period.toMinute, this))
    , rate_(MoneyBox(kCtlMoneyAmount, period.rate, formats, this))
    , symbolLeft_(MakeLabel(kCtlSymbolLeft, this))
    , symbolRight_(MakeLabel(kCtlSymbolRight, this))
    , unitKind_(MakeCombo(kCtlUnitKind, this))
    , unit_(DigitsBox(kCtlUnitSeconds, period.unit == 0 ? kSecondsPerMinute : period.unit, this))
{
    SetControlId(days_[0], kCtlApplyEveryday);
    SetControlId(days_[1], kCtlApplyWeekdays);
    SetControlId(days_[2], kCtlApplyHolidays);
    // No kPeriodSomeDays gives everyday (0); kPeriodSomeDays without kPeriodHolidays gives
    // weekdays (1); both bits give holidays (2). kPeriodHolidays alone still gives everyday.
    const int day = (period.flags & kPeriodSomeDays) == 0   ? 0
                    : (period.flags & kPeriodHolidays) == 0 ? 1
                                                            : 2;
    days_[day]->setChecked(true);
    unitKind_->addItems({LoadText(kStrUnitUnit), LoadText(kStrUnitMin), LoadText(kStrUnitSec)});
    // Read back from the box, so the 0→60 substitution is already applied: 60 picks Minute, 1
    // picks Second, and anything else, such as 30, picks the own unit.
    const int unit = DigitsOf(unit_);
    unitKind_->setCurrentIndex(unit == kSecondsPerMinute ? kUnitMinute
                               : unit == 1               ? kUnitSecond
                                                         : kUnitOwn);

    auto* apply = new QGroupBox(this);
    auto* applyLayout = new QVBoxLayout(apply);
    for (QRadioButton* r : days_)
        applyLayout->addWidget(r);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    AddRow(grid, from_, LeftLine(from_));
    AddRow(grid, to_, LeftLine(to_));
    AddRow(grid, rate_, MoneyLine(symbolLeft_, rate_, symbolRight_));
    auto* perLine = new QHBoxLayout;
    perLine->addWidget(unitKind_);
    perLine->addWidget(unit_);
    perLine->addWidget(SecLabel(this));
    perLine->addStretch(1);
    AddRow(grid, unitKind_, perLine);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(active_);
    layout->addWidget(apply);
    layout->addLayout(grid);
    layout->addStretch(1);
    TranslateDialog(kDlgPageUDERateKorvel, this);
    // The currency and enabled state are set directly before the connections, so that setup
    // triggers no slots.
    SetCurrency(currency);
    Enable();
    connect(active_, &QCheckBox::toggled, this, &RatePeriodPage::Enable);
    // activated fires only on a user's choice, so the setCurrentIndex above does not rewrite the
    // unit box.
    connect(unitKind_, &QComboBox::activated, this, &RatePeriodPage::UnitKindChosen);
}

void RatePeriodPage::SetCurrency(int currency)
{
    symbolLeft_->setText(CurrencySymbolBeside(formats_, currency, false));
    symbolRight_->setText(CurrencySymbolBeside(formats_, currency, true));
}

// Every child except the check box follows it, including the group box, the labels and unit_.
// unit_ is then set again, so it is editable only while active and on the own unit kind.
void RatePeriodPage::Enable()
{
    const bool on = active_->isChecked();
    for (QWidget* w : findChildren<QWidget*>())
        if (w != active_)
            w->setEnabled(on);
    unit_->setEnabled(on && unitKind_->currentIndex() == kUnitOwn);
}

// Minute writes 60 and second writes 1; the own kind keeps the current text for the user to
// change.
void RatePeriodPage::UnitKindChosen(int kind)
{
    if (kind == kUnitMinute)
        unit_->setText(QString::number(kSecondsPerMinute));
    else if (kind == kUnitSecond)
        unit_->setText(QStringLiteral("1"));
    unit_->setEnabled(active_->isChecked() && kind == kUnitOwn);
}

// An inactive period returns whatever ResetRatePeriod sets, without reading any widget. An active
// one gets flags rebuilt from only the active and day bits. An empty or 0 unit box is stored as
// 60, and the times come from the pickers.
UDRatePeriod RatePeriodPage::Stored() const
{
    UDRatePeriod period{};
    ResetRatePeriod(period);
    if (!active_->isChecked())
        return period;
    period.flags = kPeriodActive;
    if (days_[1]->isChecked())
        period.flags |= kPeriodSomeDays;
    else if (days_[2]->isChecked())
        period.flags |= kPeriodSomeDays | kPeriodHolidays;
    period.rate = MoneyFromEditText(formats_, rate_->text(), false);
    const int32_t unit = DigitsOf(unit_);
    period.unit = unit == 0 ? kSecondsPerMinute : unit;
    period.fromHour = static_cast<uint8_t>(from_->time().hour());
    period.fromMinute = static_cast<uint8_t>(from_->time().minute());
    period.toHour = static_cast<uint8_t>(to_->time().hour());
    period.toMinute = static_cast<uint8_t>(to_->time().minute());
    return period;
}

}  // namespace korvel
