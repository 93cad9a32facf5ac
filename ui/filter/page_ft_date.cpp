/*
 * Lays out one filter page of check boxes, date and time pickers and character-filtered edits, and
 * moves the period, the time-of-day window and the duration, cost and ring-time bounds between
 * those controls and edit_.filter. ShowFilter fills the controls and records two filters: the
 * filter as it came (shown_), and what ReadControls reads back from the freshly filled controls
 * (displayed_). StoreFilter reads the controls into a copy. For each value field that still reads
 * as displayed_, it puts the shown_ bytes back, so only values the user changed are replaced. Each
 * check box's toggled signal reruns UpdateEnabling, which greys out the controls of tests that are
 * off.
 */
#include "ui/filter/page_ft_date.h"

#include "core/calls/call_field_text.h"
#include "core/filter/filter_edit.h"
#include "core/format/calendar.h"
#include "core/format/money.h"
#include "core/resources/dialog_ids.h"
#include "ui/filter/filter_controls.h"
#include "ui/widgets/char_filter_controls.h"
#include "ui/widgets/control_factory.h"
#include "ui/widgets/control_id.h"
#include "ui/widgets/period_pickers.h"
#include "ui/widgets/ui_texts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cstddef>
#include <cstring>
#include <utility>

namespace korvel {

namespace {

// Makes a line edit that accepts only the characters in allowed, is tagged with controlId and
// holds at most 15 characters.
QLineEdit* NumberEdit(int controlId, const QString& allowed, QWidget* parent)
{
    auto* edit = new CharFilterEdit(allowed, parent);
    SetControlId(edit, controlId);
    edit->setMaxLength(15);
    return edit;
}

QTime TimeOf(int hour, int minute) { return QTime(hour, minute); }

// Keeps hour and minute only, so the picker's seconds are dropped. The casts fit for a valid time,
// since hour is 0..23 and minute is 0..59.
FilterTimeOfDay TimeOfDay(const QTime& t)
{
    return {static_cast<uint8_t>(t.hour()), static_cast<uint8_t>(t.minute())};
}

// -1 stands for no bound and shows as an empty edit. Any other count of seconds shows as its
// number, e.g. 90 shows as "90".
QString SecondsText(int32_t seconds)
{
    return seconds == -1 ? QString() : QString::number(seconds);
}
// Inverse of SecondsText: an empty edit reads as -1, and "90" reads as 90. A text that toInt
// cannot parse gives 0.
int32_t SecondsOf(const QString& text) { return text.isEmpty() ? -1 : text.toInt(); }

}  // namespace

// The grid puts the from and to dates with times in rows 0 and 1 and a spacer in row 2. Rows 3 to
// 6 hold the time window and the duration, cost and ring-time bounds. Lower bounds sit in columns
// 1-2 and upper bounds in columns 4-5. Column 6 holds the captions and takes the spare width.
CPageFTDate::CPageFTDate(FilterEdit& edit, const MoneyFormats& money, QWidget* parent)
    : CFilterPage(edit, parent)
    , money_(money)
{
    fromOn_ = MakeCheck(kCtlFilterFromOn, this);
    fromDate_ = MakeDatePicker(kCtlFromDate, this);
    fromTime_ = MakeTimePicker(kCtlFromTime, this);
    toOn_ = MakeCheck(kCtlFilterToOn, this);
    toDate_ = MakeDatePicker(kCtlToDate, this);
    toTime_ = MakeTimePicker(kCtlToTime, this);
    timeOn_ = MakeCheck(kCtlFilterTimeOn, this);
    timeFrom_ = MakeTimePicker(kCtlWindowFrom, this);
    timeTo_ = MakeTimePicker(kCtlWindowTo, this);
    durationOn_ = MakeCheck(kCtlFilterDurationOn, this);
    minDuration_ = NumberEdit(kCtlFilterDurationMin, kDigitChars, this);
    maxDuration_ = NumberEdit(kCtlFilterDurationMax, kDigitChars, this);
    costOn_ = MakeCheck(kCtlFilterCostOn, this);
    minCost_ = NumberEdit(kCtlFilterCostMin, QString::fromLatin1(kMoneyEditChars), this);
    maxCost_ = NumberEdit(kCtlFilterCostMax, QString::fromLatin1(kMoneyEditChars), this);
    ringOn_ = MakeCheck(kCtlFilterRingOn, this);
    minRing_ = NumberEdit(kCtlFilterRingMin, kDigitChars, this);
    maxRing_ = NumberEdit(kCtlFilterRingMax, kDigitChars, this);

    // Each cost edit is flanked by a left and a right label. The text of each label comes from
    // CurrencySymbolBeside for that side and the given money formats.
    const auto symbol = [this, &money](int controlId, bool rightSide) {
        QLabel* label = MakeLabel(controlId, this);
        label->setText(CurrencySymbolBeside(money, 0, rightSide));
        return label;
    };

    auto* grid = new QGridLayout;
    grid->setColumnStretch(6, 1);
    grid->addWidget(fromOn_, 0, 0);
    grid->addWidget(fromDate_, 0, 1, 1, 2);
    grid->addWidget(fromTime_, 0, 4, 1, 2);
    grid->addWidget(toOn_, 1, 0);
    grid->addWidget(toDate_, 1, 1, 1, 2);
    grid->addWidget(toTime_, 1, 4, 1, 2);
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(timeOn_, 3, 0);
    grid->addWidget(timeFrom_, 3, 1, 1, 2);
    grid->addWidget(timeTo_, 3, 4, 1, 2);
    grid->addWidget(durationOn_, 4, 0);
    grid->addWidget(minDuration_, 4, 1, 1, 2);
    grid->addWidget(maxDuration_, 4, 4, 1, 2);
    grid->addWidget(costOn_, 5, 0);
    auto* minCost = new QHBoxLayout;
    minCost->addWidget(symbol(kCtlSymbolLeft, false));
    minCost->addWidget(minCost_, 1);
    minCost->addWidget(symbol(kCtlSymbolRight, true));
    auto* maxCost = new QHBoxLayout;
    maxCost->addWidget(symbol(kCtlSymbolLeft2, false));
    maxCost->addWidget(maxCost_, 1);
    maxCost->addWidget(symbol(kCtlSymbolRight2, true));
    grid->addLayout(minCost, 5, 1, 1, 2);
    grid->addLayout(maxCost, 5, 4, 1, 2);
    grid->addWidget(ringOn_, 6, 0);
    grid->addWidget(minRing_, 6, 1, 1, 2);
    grid->addWidget(maxRing_, 6, 4, 1, 2);
    // Four rows begin with "Between": each names its field with the calls list's column title,
    // so a user sees which bounds are which (and in which language).
    CallTexts titles;
    titles.Load();
    // Each pair is a grid row and the column index into titles.columnTitle.
    const std::pair<int, int> captions[] = {
        {3, kColTime}, {4, kColDuration}, {5, kColCost}, {6, kColRingtime}};
    for (const auto& [row, column] : captions)
        grid->addWidget(new QLabel(titles.columnTitle[column], this), row, 6);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    // Called after every control has been created and laid out, so each control is already under
    // this page.
    TranslateDialog(kDlgPageFTDate, this);

    // Only these six boxes drive enabling; toggling any one of them reruns UpdateEnabling for the
    // whole page.
    for (QCheckBox* box : {fromOn_, toOn_, timeOn_, durationOn_, costOn_, ringOn_})
        connect(box, &QCheckBox::toggled, this, &CPageFTDate::UpdateEnabling);
}

int CPageFTDate::DialogId() const { return kDlgPageFTDate; }

// A ShowFlag that changes a box's state emits toggled and runs UpdateEnabling early. The call at
// the end also covers boxes whose state did not change.
void CPageFTDate::ShowFilter()
{
    const CallFilter& f = edit_.filter;
    ShowFlag(fromOn_, f.dateFromOn);
    fromDate_->setDate(DateOf(f.dateFrom));
    fromTime_->setTime(TimeOf(f.dateFrom.hour, f.dateFrom.minute));
    ShowFlag(toOn_, f.dateToOn);
    toDate_->setDate(DateOf(f.dateTo));
    toTime_->setTime(TimeOf(f.dateTo.hour, f.dateTo.minute));
    ShowFlag(timeOn_, f.timeOn);
    timeFrom_->setTime(TimeOf(f.timeFrom.hour, f.timeFrom.minute));
    timeTo_->setTime(TimeOf(f.timeTo.hour, f.timeTo.minute));
    ShowFlag(durationOn_, f.durationOn);
    minDuration_->setText(SecondsText(f.minDuration));
    maxDuration_->setText(SecondsText(f.maxDuration));
    ShowFlag(costOn_, f.costOn);
    minCost_->setText(MoneyToEditText(money_, f.minCost, true));
    maxCost_->setText(MoneyToEditText(money_, f.maxCost, true));
    ShowFlag(ringOn_, f.ringTimeOn);
    minRing_->setText(SecondsText(f.minRingTime));
    maxRing_->setText(SecondsText(f.maxRingTime));
    UpdateEnabling();
    // displayed_ starts as a copy of the filter and then takes what the controls read back. It
    // differs from shown_ wherever a control could not hold the stored value exactly.
    shown_ = f;
    displayed_ = f;
    ReadControls(displayed_);
}

// Writes only the fields this page shows into f. Both callers pass a copy of the filter, so the
// fields of other pages are left as they were.
void CPageFTDate::ReadControls(CallFilter& f) const
{
    f.dateFromOn = FlagOf(fromOn_);
    // The date picker and the time picker together make one date-and-time value.
    f.dateFrom = PackedOf(fromDate_->date(), fromTime_->time());
    f.dateToOn = FlagOf(toOn_);
    f.dateTo = PackedOf(toDate_->date(), toTime_->time());
    f.timeOn = FlagOf(timeOn_);
    f.timeFrom = TimeOfDay(timeFrom_->time());
    f.timeTo = TimeOfDay(timeTo_->time());
    f.durationOn = FlagOf(durationOn_);
    f.minDuration = SecondsOf(minDuration_->text());
    f.maxDuration = SecondsOf(maxDuration_->text());
    f.costOn = FlagOf(costOn_);
    // The same true flag is passed to MoneyToEditText in ShowFilter, so a shown cost reads back in
    // the same form.
    f.minCost = MoneyFromEditText(money_, minCost_->text(), true);
    f.maxCost = MoneyFromEditText(money_, maxCost_->text(), true);
    f.ringTimeOn = FlagOf(ringOn_);
    f.minRingTime = SecondsOf(minRing_->text());
    f.maxRingTime = SecondsOf(maxRing_->text());
}

void CPageFTDate::StoreFilter()
{
    // Starts from the current filter, so the fields of other pages survive, and then overlays this
    // page's controls.
    CallFilter now = edit_.filter;
    ReadControls(now);
    // A value left as it was shown keeps its bytes: a date the pickers cannot show or a cost
    // the edit rounds would change otherwise, and the saved filter it came from would no
    // longer be found by its content.
    // The fields are compared and copied as bytes: the filter is packed.
    const auto keep = [&now, this](std::size_t offset, std::size_t size) {
        // If the field in now equals the same bytes of displayed_, the user left that control
        // alone, so the field takes shown_'s bytes again. For example, a cost shown rounded reads
        // back rounded, matches displayed_, and gets its unrounded stored value back.
        auto* mine = reinterpret_cast<char*>(&now) + offset;
        if (std::memcmp(mine, reinterpret_cast<const char*>(&displayed_) + offset, size) == 0)
            std::memcpy(mine, reinterpret_cast<const char*>(&shown_) + offset, size);
    };
    // The on flags are not in this list, so each one is taken from its check box as read.
    keep(offsetof(CallFilter, dateFrom), sizeof now.dateFrom);
    keep(offsetof(CallFilter, dateTo), sizeof now.dateTo);
    keep(offsetof(CallFilter, timeFrom), sizeof now.timeFrom);
    keep(offsetof(CallFilter, timeTo), sizeof now.timeTo);
    keep(offsetof(CallFilter, minDuration), sizeof now.minDuration);
    keep(offsetof(CallFilter, maxDuration), sizeof now.maxDuration);
    keep(offsetof(CallFilter, minCost), sizeof now.minCost);
    keep(offsetof(CallFilter, maxCost), sizeof now.maxCost);
    keep(offsetof(CallFilter, minRingTime), sizeof now.minRingTime);
    keep(offsetof(CallFilter, maxRingTime), sizeof now.maxRingTime);
    edit_.filter = now;
}

// Each value control follows its own check box; the check boxes themselves stay enabled.
void CPageFTDate::UpdateEnabling()
{
    fromDate_->setEnabled(fromOn_->isChecked());
    fromTime_->setEnabled(fromOn_->isChecked());
    toDate_->setEnabled(toOn_->isChecked());
    toTime_->setEnabled(toOn_->isChecked());
    timeFrom_->setEnabled(timeOn_->isChecked());
    timeTo_->setEnabled(timeOn_->isChecked());
    for (QLineEdit* e : {minDuration_, maxDuration_})
        e->setEnabled(durationOn_->isChecked());
    for (QLineEdit* e : {minCost_, maxCost_})
        e->setEnabled(costOn_->isChecked());
    for (QLineEdit* e : {minRing_, maxRing_})
        e->setEnabled(ringOn_->isChecked());
}

}  // namespace korvel
