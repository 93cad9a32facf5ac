/*
 * Builds, tests and repairs the filter record. ResetFilter gives a filter that passes every call,
 * and IsFilterActive reports whether any flag departs from that. SanitizeFilter bounds a record
 * read from disk so that its text fields end in NUL and its range counts fit their arrays.
 * IsCostBound checks a cost bound's exact bits against the marker for no bound.
 */
#include "core/filter/call_filter.h"

#include <cstring>

namespace korvel {
namespace {

template <std::size_t N>
void Terminate(char (&field)[N])
{
    // Overwrites the last byte, so a field that filled its whole array loses its final character.
    field[N - 1] = 0;
}

int32_t ClampRangeCount(int32_t count)
{
    // A count above the array size becomes the array size, so 12 becomes 8.
    return count > kMaxFilterRanges ? kMaxFilterRanges : count;
}

}  // namespace

bool IsCostBound(double bound)
{
    uint64_t bits;
    // Compares bits rather than using ==, so only -1.0 itself means no bound: -1.0000001 and NaN
    // both count as bounds.
    std::memcpy(&bits, &bound, sizeof bits);
    return bits != kNoCostBoundBits;
}

void ResetFilter(CallFilter& filter)
{
    // Zeroing first turns every other test off and empties every text field and the reserved
    // bytes.
    std::memset(&filter, 0, sizeof filter);
    filter.outgoing = 1;
    filter.incoming = 1;
    filter.local = 1;
    filter.longDistance = 1;
    filter.international = 1;
    for (int i = 0; i < kUserTypeCount; ++i)
        filter.userType[i] = 1;
    filter.dialedExact = 1;
    filter.contactExact = 1;
    filter.trunkGroupExact = 1;
    filter.projectExact = 1;
    filter.departmentExact = 1;
    filter.minDuration = -1;
    filter.maxDuration = -1;
    filter.minRingTime = -1;
    filter.maxRingTime = -1;
    filter.minCost = -1.0;
    filter.maxCost = -1.0;
    filter.dateTo.hour = 23;
    filter.dateTo.minute = 59;
    filter.timeTo.hour = 23;
    filter.timeTo.minute = 59;
}

bool IsFilterActive(const CallFilter& f)
{
    if (!f.outgoing || !f.incoming || !f.local || !f.longDistance || !f.international)
        return true;
    for (int i = 0; i < kUserTypeCount; ++i) {
        if (!f.userType[i])
            return true;
    }
    // Only invert and the On flags are read here, so patterns, bounds and ranges count only when
    // their test's On flag is set.
    return f.invert || f.cdOn || f.dialedOn || f.destinationOn || f.contactOn || f.projectOn ||
           f.dateFromOn || f.dateToOn || f.timeOn || f.durationOn || f.costOn || f.ringTimeOn ||
           f.extensionRangesOn || f.trunkRangesOn || f.accountCodeOn || f.employeeOn ||
           f.departmentOn || f.carrierOn || f.trunkGroupOn;
}

void SanitizeFilter(CallFilter& filter)
{
    Terminate(filter.dialedPattern);
    Terminate(filter.destination);
    Terminate(filter.contact);
    Terminate(filter.employee);
    Terminate(filter.department);
    Terminate(filter.accountCode);
    Terminate(filter.trunkGroup);
    Terminate(filter.project);
    filter.extensionRangeCount = ClampRangeCount(filter.extensionRangeCount);
    filter.trunkRangeCount = ClampRangeCount(filter.trunkRangeCount);
}

}  // namespace korvel
