#include "core/calls/call_sort_key.h"

#include "core/calls/call_field_text.h"

#include <cmath>
#include <limits>

namespace korvel {
namespace {

uint64_t FromSigned(int64_t v) { return static_cast<uint64_t>(v) ^ (uint64_t{1} << 63); }

// Year, month, day, hour, minute compared in that order, whatever values they hold.
int64_t DateKey(const PackedDateTime& t)
{
    return (static_cast<int64_t>(t.date.year) << 32) | (int64_t{t.date.month} << 24) |
           (int64_t{t.date.day} << 16) | (int64_t{t.hour} << 8) | t.minute;
}

// Half a hundredth rounds away from zero; a conversion that truncates keeps this cheap enough
// for the sort's key loop. Amounts beyond any real cost (and NaN) go to the ends.
int64_t CostHundredths(double cost)
{
    const double h = cost * 100.0;
    if (std::isnan(h))
        return std::numeric_limits<int64_t>::max();
    if (!(std::fabs(h) < 9e15))
        return h > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(h < 0 ? h - 0.5 : h + 0.5);
}

}  // namespace

bool HasNumericSortKey(int type)
{
    return type >= 0 && type < kColumnTypeCount && type != kColDialedNumber && type != kColAcc &&
           type != kColContact;
}

uint64_t NumericSortKey(const CallRecord& c, int type)
{
    switch (type) {
    case kColDate: return FromSigned(DateKey(c.start));
    case kColTime: return uint64_t{c.start.hour} * 60 + c.start.minute;
    case kColExt: return c.extension;
    case kColDestination: return FromSigned(c.isLocal ? -2 : c.destination);
    case kColDuration: return FromSigned(c.duration);
    case kColCost: return FromSigned(CostHundredths(c.cost));
    case kColEmployee: return FromSigned(c.employee);
    case kColDepartment: return FromSigned(c.department);
    case kColTrunk: return c.trunk;
    case kColTrunkGroup: return FromSigned(c.trunkIndex);
    case kColCD:
        return (uint64_t{static_cast<unsigned char>(c.disposition[0])} << 8) |
               static_cast<unsigned char>(c.disposition[1]);
    case kColDirection: return c.direction;
    case kColType: return FromSigned(c.callType);
    case kColCarrier: return FromSigned(c.carrier);
    case kColRingtime: return c.ringTime;
    case kColProject: return FromSigned(c.project);
    default: return 0;
    }
}

}  // namespace korvel
