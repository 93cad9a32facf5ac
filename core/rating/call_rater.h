#pragma once
// Rating of calls against the settings database: classification (employee, project, trunk,
// carrier, contact, call type, destination, dialed-number display) and cost.
#include "core/calls/call_record.h"
#include "core/prefs/preferences.h"
#include "core/rating/destination_index.h"
#include "core/rating/prefix_index.h"
#include "core/rating/rate_clock.h"
#include "core/rating/rating_trace.h"
#include "core/settings/user_data.h"

namespace korvel {

class CallRater {
public:
    // Keeps a reference to data; Rebuild must follow every CUserData::Rebuild before the next
    // call is rated (the prefix and destination indexes are built from the data).
    explicit CallRater(const CUserData& data);

    CallRater(const CallRater&) = delete;
    CallRater& operator=(const CallRater&) = delete;

    void Rebuild();

    // The const members below allocate nothing, touch no QString and keep no state between
    // calls, so loading may rate calls on several threads at once.

    // Sets every derived field (the dash positions of the shown number too) from the call's
    // stored fields, so a call is rated again as it was the first time; ends with CalculateCost.
    // A trace, when given, receives every step taken (and allocates); loading passes none.
    void ClassifyCall(CallRecord& call, const RatingOptions& options,
                      RatingTrace* trace = nullptr) const;
    void CalculateCost(CallRecord& call, RatingTrace* trace = nullptr) const;

    // Main-currency amount of one unit of the alternative currency on that date; historyEntry
    // receives the index of the history entry used, -1 for the fixed rate.
    double ExchangeRateOn(PackedDate date, int* historyEntry = nullptr) const;
    bool IsHoliday(const RateClock& clock) const;
    // From the day table built at Rebuild inside its span, else by HolidayKindSearched.
    HolidayKind HolidayKindOf(const RateClock& clock) const;
    // The same answer from the sorted holiday keys and the weekday, for any date.
    HolidayKind HolidayKindSearched(const RateClock& clock) const;
    // Seconds from the clock to hour:minute of its day; negative when that lies before it.
    static int SecondsUntil(int hour, int minute, const RateClock& clock);

    // Index into the carrier's prefix set of the prefix that decides a number, -1 none.
    int FindPrefix(int carrier, const char* number) const;
    // The same for a number of length characters.
    int FindPrefix(int carrier, const char* number, int length) const;

    // How many days of a call the cost walk steps through period by period before it charges
    // the remaining whole days a day kind at a time. The walk's sum is exact to the last bit
    // for calls shorter than this; beyond it the whole days are multiplied out, which bounds the
    // work of a damaged duration near 2^31 seconds and may differ in the last bits only.
    static constexpr int64_t kExactWalkDays = 7;
    void SetExactWalkDays(int64_t days) { exactWalkDays_ = days; }

    // Days in [firstDay, firstDay + count) that count as holidays: weekly days off, dated and
    // every-year holidays. Day numbers as RateClock::dayNumber.
    int64_t CountHolidays(int64_t firstDay, int64_t count) const;

private:
    // Year, month, day: the order of the sorted holiday set and of the rate history.
    static bool DateBefore(const PackedDate& a, const PackedDate& b);
    // A number that orders dates as DateBefore does.
    static uint32_t HolidayKey(const PackedDate& date);
    template <bool kTraced>
    void Classify(CallRecord& call, const RatingOptions& options, RatingTrace* trace) const;
    template <bool kTraced>
    double CostOf(const CallRecord& call, RatingTrace* trace) const;
    // The kind of the last day looked up during one call's walk.
    struct KnownDay {
        int64_t dayNumber;
        int kind;
    };
    // The first period that applies at the clock, and for how many seconds from there.
    // holiday: on entry the day's HolidayKind when already known, else -1 to look it up when a
    // period asks (in known first, when given); on return the kind, or -1 when no period asked.
    const UDRatePeriod* PeriodAt(const UDRateBlock& block, const RateClock& clock, int64_t& span,
                                 int& holiday, KnownDay* known = nullptr) const;
    const UDRateBlock& DestinationRate(int destination, int carrier) const;
    // Charges whole days of a long call at once; returns how many days it charged (0 when a day
    // kind ahead leaves some seconds without a period: the walk stops there itself).
    int64_t ChargeWholeDays(const UDRateBlock& block, const RateClock& clock, int64_t days,
                            double exchangeRate, double& cost) const;
    int64_t CountWeeklyDaysOff(int64_t firstDay, int64_t count) const;
    void BuildDayTable();

    const CUserData& data_;
    PrefixIndex prefixIndex_[kCarrierCount];
    DestinationIndex destinationIndex_;
    // The cost walk's blocks side by side: each distinct destination block once, and per
    // destination and carrier the index of its block, so a call reads 4 bytes and a block that
    // stays in cache instead of a slice of a 1 KiB destination record.
    std::vector<UDRateBlock> rateBlocks_;
    std::vector<uint32_t> destinationRate_;
    // Dated and every-year holidays as year << 16 | month << 8 | day, ascending.
    std::vector<uint32_t> holidayKeys_;
    // A byte per day from dayTableFirst_: the dated or every-year kind in the low bits, the
    // weekday above them. Weekly days off are read from the header per call, as they may be
    // changed without a Rebuild.
    std::vector<uint8_t> dayTable_;
    int64_t dayTableFirst_ = 0;
    int64_t exactWalkDays_ = kExactWalkDays;
};

}  // namespace korvel
