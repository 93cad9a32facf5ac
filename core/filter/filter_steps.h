#pragma once
// Small pieces of the call test that the reference MatchCall and FilterMatcher share, so both
// read record indexes, bounds and ranges the same way. Inline: the matcher runs them per call.
#include "core/calls/call_record.h"
#include "core/filter/call_filter.h"
#include "core/settings/user_data.h"

#include <cstddef>
#include <cstdint>

namespace korvel::filter_steps {

inline bool ValidIndex(int32_t index, std::size_t count)
{
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

// Contact indexes point into the contact-name list, or into the contacts themselves when the
// database holds too many contacts for that list.
inline std::size_t ContactCount(const CUserData& ud)
{
    return ud.contacts.size() > static_cast<std::size_t>(kMaxContactNameList)
               ? ud.contacts.size()
               : ud.ContactNames().size();
}

// Year, month, day, hour, minute as one number in the order they compare.
inline uint64_t DateTimeKey(const PackedDateTime& t)
{
    return (uint64_t{t.date.year} << 32) | (uint64_t{t.date.month} << 24) |
           (uint64_t{t.date.day} << 16) | (uint64_t{t.hour} << 8) | t.minute;
}

inline uint32_t TimeOfDayKey(uint8_t hour, uint8_t minute)
{
    return (uint32_t{hour} << 8) | minute;
}

inline bool RangeContains(int64_t x, int32_t lower, int32_t upper)
{
    return (lower == -1 || x >= lower) && (upper == -1 || x <= upper);
}

// A call without an extension lies in no extension range, not even an open one.
inline bool ExtensionInRange(uint32_t extension, int32_t lower, int32_t upper)
{
    return extension != kNoExtension && RangeContains(extension, lower, upper);
}

// Range count below 1: nothing passes; more than the arrays hold reads as full arrays.
inline int UsableRangeCount(int32_t count)
{
    return count > kMaxFilterRanges ? kMaxFilterRanges : count;
}

inline bool CdPositionMatches(char pattern, char call)
{
    if (pattern == call || pattern == '?')
        return true;
    const bool patternBlank = pattern == ' ' || pattern == 0;
    const bool callBlank = call == ' ' || call == 0;
    return patternBlank && callBlank;
}

}  // namespace korvel::filter_steps
