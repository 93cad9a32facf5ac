// What kind of day a date is for the rate periods: a dated or every-year holiday, a weekly day
// off, or a working day.
#include "core/rating/call_rater.h"

#include <algorithm>

namespace korvel {
namespace {

// Calls of this span read their day's kind from one byte; others search the holiday keys.
constexpr int32_t kDayTableFirstYear = 1980;
// The table covers years from the first up to, but not including, this one. Days outside it are
// found by search.
constexpr int32_t kDayTableEndYear = 2108;
// The low four bits hold the dated or every-year kind, where zero means neither. The weekday sits
// from bit 4 up.
constexpr uint8_t kKindBits = 0x0F;
constexpr int kWeekdayShift = 4;

}  // namespace

uint32_t CallRater::HolidayKey(const PackedDate& date)
{
    // Orders keys by year, then month, then day. Every-year holidays are stored with year 0, so
    // they sort first.
    return uint32_t(date.year) << 16 | uint32_t(date.month) << 8 | date.day;
}

bool CallRater::IsHoliday(const RateClock& clock) const
{
    return HolidayKindOf(clock) != kNoHoliday;
}

HolidayKind CallRater::HolidayKindSearched(const RateClock& clock) const
{
    const CivilDate& d = clock.date;
    // The range check keeps the year within the key's 16 bits; other years can only be weekly days
    // off.
    if (d.year >= 0 && d.year <= 0xFFFF) {
        const PackedDate dated{uint16_t(d.year), uint8_t(d.month), uint8_t(d.day)};
        const PackedDate everyYear{0, uint8_t(d.month), uint8_t(d.day)};
        const auto& set = holidayKeys_;
        // The dated search runs first, so a dated holiday outranks an every-year one on the same
        // day.
        if (std::binary_search(set.begin(), set.end(), HolidayKey(dated)))
            return kDatedHoliday;
        if (std::binary_search(set.begin(), set.end(), HolidayKey(everyYear)))
            return kYearlyHoliday;
    }
    return data_.header.weeklyHoliday[clock.Weekday()] != 0 ? kWeeklyHoliday : kNoHoliday;
}

HolidayKind CallRater::HolidayKindOf(const RateClock& clock) const
{
    // The unsigned difference turns days before the table into huge values, so one comparison
    // rejects both ends.
    const uint64_t at = uint64_t(clock.dayNumber - dayTableFirst_);
    if (at >= dayTable_.size())
        return HolidayKindSearched(clock);
    const uint8_t entry = dayTable_[at];
    // A dated or every-year kind outranks a weekly day off. Weekly days off are read from the
    // header on every call.
    if (entry & kKindBits)
        return HolidayKind(entry & kKindBits);
    return data_.header.weeklyHoliday[entry >> kWeekdayShift] != 0 ? kWeeklyHoliday : kNoHoliday;
}

void CallRater::BuildDayTable()
{
    dayTableFirst_ = DaysFromCivil(kDayTableFirstYear, 1, 1);
    const int64_t end = DaysFromCivil(kDayTableEndYear, 1, 1);
    dayTable_.resize(std::size_t(end - dayTableFirst_));
    for (int64_t day = dayTableFirst_; day < end; ++day)
        dayTable_[std::size_t(day - dayTableFirst_)] =
            uint8_t(WeekdayFromDays(day) << kWeekdayShift);

    // A date that does not exist marks nothing; a dated holiday outranks an every-year one.
    const auto mark = [&](int32_t year, int month, int day, HolidayKind kind) {
        const int64_t number = DaysFromCivil(year, month, day);
        const CivilDate back = CivilFromDays(number);
        // The round trip rejects dates that do not exist, such as month 2 day 30, which would
        // otherwise land on a day of the next month.
        if (back.year != year || back.month != month || back.day != day)
            return;
        uint8_t& entry = dayTable_[std::size_t(number - dayTableFirst_)];
        // An every-year mark never replaces a dated one.
        if ((entry & kKindBits) == kNoHoliday || kind == kDatedHoliday)
            entry = uint8_t((entry & ~kKindBits) | kind);
    };
    for (const uint32_t key : holidayKeys_) {
        const int32_t year = int32_t(key >> 16);
        const int month = int(key >> 8 & 0xFF);
        const int day = int(key & 0xFF);
        // An every-year holiday is marked in every table year. Dated holidays outside the table
        // are left to the search.
        if (year == 0) {
            for (int32_t y = kDayTableFirstYear; y < kDayTableEndYear; ++y)
                mark(y, month, day, kYearlyHoliday);
        } else if (year >= kDayTableFirstYear && year < kDayTableEndYear) {
            mark(year, month, day, kDatedHoliday);
        }
    }
}

}  // namespace korvel
