/*
 * Turns the steps recorded in a RatingTrace into display lines, with one switch case per
 * TraceStep, in recorded order. Each case picks a string id, often by the entry's index or detail.
 * It fills that string from the entry's numbers and amounts, from names in the settings of the
 * CallTextContext, or from the call's own field texts. Entries that index settings records are
 * range-checked before use and fall back to other wording or a blank. When stepOfLine is given, it
 * receives for each output line the index of the step that produced it.
 */
#include "core/rating/rating_trace_text.h"

#include "core/format/money.h"
#include "core/lang/text.h"
#include "core/platform/ansi.h"
#include "core/rating/rate_clock.h"
#include "core/resources/string_ids.h"
#include "core/settings/user_data.h"

#include <QLocale>

#include <iterator>

namespace korvel {
namespace {

// Rates and intermediate amounts keep their digits; only the cost is a money text.
QString Number(double value) { return QString::number(value, 'g', 12); }

// Whole seconds as a plain integer, without unit or grouping.
QString Seconds(int64_t value) { return QString::number(value); }

// Formatted with the settings' money format and used only for the final cost.
QString Money(const CallTextContext& ctx, double amount)
{
    return FormatMoney(ctx.userData.Money(), amount, 0, true, true);
}

// An out-of-range or unnamed carrier is shown by its one-based number: index 0 with an empty name
// gives "1", and -1 gives "0".
QString CarrierName(const CallTextContext& ctx, int carrier)
{
    if (carrier < 0 || carrier >= kCarrierCount)
        return QString::number(carrier + 1);
    const QString name = AnsiToQString(ctx.userData.carriers[carrier].name);
    return name.isEmpty() ? QString::number(carrier + 1) : name;
}

QString DateText(const PackedDate& date)
{
    // Zero-filled to four digits of year and two each of month and day.
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

QString ClockText(const PackedDate& date, int second)
{
    // The second of the day splits into hours, minutes and seconds: 3725 gives 01:02:05.
    return DateText(date) + QStringLiteral(" %1:%2:%3")
                                .arg(second / 3600, 2, 10, QLatin1Char('0'))
                                .arg(second / 60 % 60, 2, 10, QLatin1Char('0'))
                                .arg(second % 60, 2, 10, QLatin1Char('0'));
}

// The weekday, and what kind of day it was when a rate period asked.
QString DayText(const PackedDate& date, int holidayKind)
{
    // WeekdayFromDays counts Monday as 0 while QLocale::dayName counts Monday as 1, hence the +1.
    const int weekday = WeekdayFromDays(DaysFromCivil(date.year, date.month, date.day));
    QString text = QLocale().dayName(weekday + 1, QLocale::LongFormat);
    // Indexed by HolidayKind; -1 (no period asked for the kind) or any other value outside the
    // table adds no text.
    static constexpr int kKindText[] = {kStrTraceWorkingDay, kStrTraceDatedHoliday,
                                        kStrTraceYearlyHoliday, kStrTraceWeeklyHoliday};
    if (holidayKind >= 0 && holidayKind < int(std::size(kKindText)))
        text += QStringLiteral(", ") + LoadText(kKindText[holidayKind]);
    return text;
}

// Shorthand for FormatText, with args defaulting to none.
QString Text(int id, const QStringList& args = {}) { return FormatText(id, args); }

}  // namespace

QStringList FormatRatingTrace(const RatingTrace& trace, const CallTextContext& ctx,
                              const CallRecord& call, std::vector<int>* stepOfLine)
{
    const CUserData& ud = ctx.userData;
    // Both texts are made once and used by several step kinds.
    const QString extension = QString::number(call.extension);
    const QString accountCode = AnsiToQString(call.accountCode);
    QStringList lines;
    const std::span<const TraceEntry> steps = trace.Steps();
    // The index is kept, not just the entry, because stepOfLine records it.
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const TraceEntry& e = steps[step];
        switch (e.step) {
        case TraceStep::kEmployee:
            // An index below 0 means no employee was found; otherwise detail says whether the
            // account code or the extension found it.
            if (e.index < 0)
                lines << Text(kStrTraceNoEmployee, {extension, accountCode});
            else if (e.detail == kFoundByAccountCode)
                lines << Text(kStrTraceEmployeeByAccountCode,
                              {CallFieldText(ctx, call, kColEmployee), accountCode});
            else
                lines << Text(kStrTraceEmployeeByExtension,
                              {CallFieldText(ctx, call, kColEmployee), extension});
            break;
        case TraceStep::kProject:
            if (e.index >= 0)
                lines << Text(kStrTraceProject,
                              {CallFieldText(ctx, call, kColProject), accountCode});
            else
                lines << (accountCode.isEmpty() ? Text(kStrTraceNoAccountCode)
                                                : Text(kStrTraceNoProject, {accountCode}));
            break;
        case TraceStep::kTrunk:
            // An index below 0 marks an unknown trunk; the carrier named comes from detail either
            // way.
            lines << Text(e.index < 0 ? kStrTraceUnknownTrunk : kStrTraceTrunk,
                          {QString::number(e.number[0]), CarrierName(ctx, e.detail)});
            break;
        case TraceStep::kContact:
            lines << (e.index < 0
                          ? Text(kStrTraceNoContact, {AnsiToQString(call.dialedNumber)})
                          : Text(kStrTraceContact, {CallFieldText(ctx, call, kColContact)}));
            break;
        case TraceStep::kIncomingAsLocal: lines << Text(kStrTraceIncomingAsLocal); break;
        case TraceStep::kPrefix: {
            QString prefix;
            // The prefix text is filled in only when both the carrier and the prefix index are
            // inside the settings; otherwise the line shows it blank.
            if (e.detail >= 0 && e.detail < kCarrierCount && e.index >= 0 &&
                static_cast<std::size_t>(e.index) < ud.prefixes[e.detail].size())
                prefix = AnsiToQString(ud.prefixes[e.detail][e.index].prefix);
            lines << Text(kStrTracePrefix, {prefix, CarrierName(ctx, e.detail),
                                            CallTypeName(ctx, static_cast<int>(e.number[0]))});
            // The local and free flags each add their own line after the prefix line.
            if (e.number[1])
                lines << Text(kStrTraceLocal);
            if (e.number[2])
                lines << Text(kStrTraceFreePrefix);
            break;
        }
        case TraceStep::kNoPrefix:
            lines << Text(kStrTraceNoPrefix, {CarrierName(ctx, e.detail)});
            break;
        case TraceStep::kCarrierChanged:
            lines << Text(kStrTraceCarrierChanged, {CarrierName(ctx, e.detail)});
            break;
        case TraceStep::kDashAfterPrefix:
            lines << Text(kStrTraceDashAfterPrefix, {QString::number(e.number[0])});
            break;
        case TraceStep::kDestinationCode:
            // The code tried is shown even when it named no destination.
            lines << (e.index < 0 ? Text(kStrTraceNoDestinationCode, {AnsiToQString(e.text)})
                                  : Text(kStrTraceDestinationCode,
                                         {AnsiToQString(e.text), ud.DestinationName(e.index)}));
            break;
        case TraceStep::kDestination:
            lines << (e.index < 0 ? Text(kStrTraceNoDestinationFound)
                                  : Text(kStrTraceDestination, {ud.DestinationName(e.index)}));
            break;
        case TraceStep::kDashAfterCode:
            lines << Text(kStrTraceDashAfterCode, {QString::number(e.number[0])});
            break;
        case TraceStep::kUsaFormat: lines << Text(kStrTraceUsaFormat); break;
        case TraceStep::kShownNumber:
            lines << Text(kStrTraceShownNumber, {AnsiToQString(e.text)});
            break;
        case TraceStep::kFree: lines << Text(kStrTraceFree); break;
        case TraceStep::kNoCarrier: lines << Text(kStrTraceNoCarrier); break;
        case TraceStep::kSuppliedCost:
            lines << Text(kStrTraceSuppliedCost, {Number(e.amount[0])});
            break;
        case TraceStep::kSuppliedPulses:
            lines << Text(kStrTraceSuppliedPulses,
                          {QString::number(e.number[0]), Number(e.amount[0]), Number(e.amount[1])});
            break;
        case TraceStep::kExchangeRate:
            // An index inside the rate history shows that entry's date; anything else is described
            // as the fixed rate.
            if (e.index >= 0 && static_cast<std::size_t>(e.index) < ud.rateHistory.size())
                lines << Text(kStrTraceExchangeRateHistory,
                              {DateText(e.date), Number(e.amount[0]),
                               DateText(ud.rateHistory[e.index].date)});
            else
                lines << Text(kStrTraceExchangeRateFixed, {DateText(e.date), Number(e.amount[0])});
            break;
        case TraceStep::kSuppliedConverted:
            lines << Text(kStrTraceSuppliedConverted, {Number(e.amount[0]), Number(e.amount[1])});
            break;
        case TraceStep::kRateIncoming:
            lines << Text(kStrTraceRateIncoming, {CarrierName(ctx, e.detail)});
            break;
        case TraceStep::kRateLocal:
            lines << Text(kStrTraceRateLocal, {CarrierName(ctx, e.detail)});
            break;
        case TraceStep::kRateDestination:
            lines << Text(kStrTraceRateDestination,
                          {ud.DestinationName(e.index), CarrierName(ctx, e.detail)});
            break;
        case TraceStep::kNoDestination: lines << Text(kStrTraceNoDestination); break;
        case TraceStep::kGrace:
            lines << Text(kStrTraceGrace,
                          {Seconds(e.number[0]), Seconds(e.number[1]), Seconds(e.number[2])});
            break;
        case TraceStep::kTooShort:
            lines << Text(kStrTraceTooShort, {Seconds(e.number[0]), Seconds(e.number[1])});
            break;
        case TraceStep::kInitialCharge:
            // When detail is set, the charge was set in the alternative currency, so both amounts
            // appear; otherwise only the main amount does.
            lines << (e.detail ? Text(kStrTraceInitialChargeAlt,
                                      {Number(e.amount[0]), Number(e.amount[1])})
                               : Text(kStrTraceInitialCharge, {Number(e.amount[1])}));
            break;
        case TraceStep::kInitialTime:
            lines << Text(kStrTraceInitialTime, {Seconds(e.number[0]), Seconds(e.number[1])});
            break;
        case TraceStep::kRounding:
            // A detail of 1 means the remainder was discarded, which selects the round-down
            // wording; otherwise the round-up wording is used.
            lines << Text(e.detail ? kStrTraceRoundDown : kStrTraceRoundUp,
                          {Seconds(e.number[0]), Seconds(e.number[1]), Seconds(e.number[2])});
            break;
        case TraceStep::kPeriod:
            // Periods are stored as 0..3 and shown from 1.
            lines << Text(kStrTracePeriod,
                          {QString::number(e.index + 1), ClockText(e.date, e.second),
                           DayText(e.date, e.detail), Seconds(e.number[0])});
            if (e.number[3])
                lines << Text(kStrTraceStartRateForAll);
            // A unit of 0 gets the no-unit line; otherwise a nonzero exchange rate in amount[1]
            // selects the wording that also shows that rate.
            if (e.number[2] == 0)
                lines << Text(kStrTracePeriodNoUnit);
            else if (e.amount[1] != 0)
                lines << Text(kStrTracePeriodAmountAlt,
                              {Seconds(e.number[0]), Number(e.amount[1]), Number(e.amount[0]),
                               Seconds(e.number[2]), Number(e.amount[2]), Number(e.amount[3])});
            else
                lines << Text(kStrTracePeriodAmount,
                              {Seconds(e.number[0]), Number(e.amount[0]), Seconds(e.number[2]),
                               Number(e.amount[2]), Number(e.amount[3])});
            break;
        case TraceStep::kNoPeriod:
            lines << Text(kStrTraceNoPeriod, {ClockText(e.date, e.second),
                                              DayText(e.date, e.detail), Seconds(e.number[0])});
            break;
        case TraceStep::kMinimumCost:
            // When detail is set, the minimum was set in the alternative currency, and an extra
            // line gives it with its main-currency value.
            if (e.detail)
                lines << Text(kStrTraceMinimumAlt, {Number(e.amount[0]), Number(e.amount[1])});
            // The minimum counts as applied when the cost before, amount[2], is below the
            // main-currency minimum, amount[1]: a cost of 0.4 against a minimum of 0.5 gives the
            // applied wording.
            lines << (e.amount[2] < e.amount[1] ? Text(kStrTraceMinimumApplied,
                                                       {Number(e.amount[2]), Number(e.amount[1])})
                                                : Text(kStrTraceMinimumNotApplied,
                                                       {Number(e.amount[2]), Number(e.amount[1])}));
            break;
        case TraceStep::kCarrierModifier:
            lines << Text(kStrTraceCarrierModifier,
                          {CarrierName(ctx, e.detail), QString::number(e.number[0]),
                           Number(e.amount[0]), Number(e.amount[1])});
            break;
        case TraceStep::kEmployeeModifier:
            lines << Text(kStrTraceEmployeeModifier,
                          {CallFieldText(ctx, call, kColEmployee), QString::number(e.number[0]),
                           Number(e.amount[0]), Number(e.amount[1])});
            break;
        case TraceStep::kCurrencyRounding:
            lines << Text(kStrTraceCurrencyRounding, {Number(e.amount[0]), Number(e.amount[1])});
            break;
        case TraceStep::kCost: lines << Text(kStrTraceCost, {Money(ctx, e.amount[0])}); break;
        }
        // resize fills only the new entries with this step, so each line the step added maps to
        // it. A kPrefix step with both flags set adds three lines and three entries of step; a
        // step that adds no lines adds no entries.
        if (stepOfLine)
            stepOfLine->resize(static_cast<std::size_t>(lines.size()), static_cast<int>(step));
    }
    return lines;
}

}  // namespace korvel
