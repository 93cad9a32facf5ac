#pragma once
// The filter record: which calls the list, export and reports take. filter.dat stores it byte
// for byte, so its layout is a file format. Flags are 0 = off, anything else = on.
#include "core/format/packed_date.h"

#include <cstddef>
#include <cstdint>

namespace korvel {

inline constexpr int kMaxFilterRanges = 8;
inline constexpr int kUserTypeCount = 4;  // call types 3..6

#pragma pack(push, 1)

struct FilterTimeOfDay {
    uint8_t hour;
    uint8_t minute;
};

struct CallFilter {
    int32_t invert;  // negates the whole test
    int32_t outgoing;
    int32_t incoming;
    int32_t local;
    int32_t longDistance;
    int32_t international;
    int32_t cdOn;
    char cdPattern[2];  // not terminated; "?" any, blank or NUL = blank or NUL
    int32_t dialedOn;
    char dialedPattern[32];  // digits and "*"
    int32_t dialedExact;
    int32_t destinationOn;
    int32_t unknownDestinations;
    char destination[132];
    int32_t contactOn;
    char contact[64];
    int32_t contactExact;
    int32_t dateFromOn;
    PackedDateTime dateFrom;
    int32_t dateToOn;
    PackedDateTime dateTo;
    int32_t timeOn;
    FilterTimeOfDay timeFrom;
    FilterTimeOfDay timeTo;
    int32_t durationOn;
    int32_t minDuration;  // seconds, -1 = none
    int32_t maxDuration;
    int32_t costOn;
    double minCost;  // main currency, exactly -1.0 = none
    double maxCost;
    int32_t employeeOn;
    char employee[64];
    int32_t departmentOn;
    char department[64];  // also the employee's department for the employee test
    int32_t departmentExact;
    int32_t extensionRangesOn;
    int32_t extensionRangeCount;
    int32_t extensionLower[kMaxFilterRanges];  // -1 = open
    int32_t extensionUpper[kMaxFilterRanges];
    int32_t accountCodeOn;
    char accountCode[16];  // digits and "*"
    int32_t carrierOn;
    int32_t carrier;
    int32_t trunkGroupOn;
    char trunkGroup[64];
    int32_t trunkGroupExact;
    int32_t trunkRangesOn;
    int32_t trunkRangeCount;
    int32_t trunkLower[kMaxFilterRanges];
    int32_t trunkUpper[kMaxFilterRanges];
    int32_t unknownNumbers;  // contact test: calls without contact and caller text only
    int32_t ringTimeOn;
    int32_t minRingTime;  // seconds, -1 = none
    int32_t maxRingTime;
    int32_t projectOn;
    int32_t projectExact;
    char project[64];
    int32_t userType[kUserTypeCount];
    uint8_t reserved[130];
};

struct SavedFilter {
    char name[64];
    CallFilter filter;
};

#pragma pack(pop)

static_assert(sizeof(double) == 8);
static_assert(sizeof(FilterTimeOfDay) == 2);
static_assert(sizeof(CallFilter) == 960);
static_assert(offsetof(CallFilter, invert) == 0);
static_assert(offsetof(CallFilter, outgoing) == 4);
static_assert(offsetof(CallFilter, incoming) == 8);
static_assert(offsetof(CallFilter, local) == 12);
static_assert(offsetof(CallFilter, longDistance) == 16);
static_assert(offsetof(CallFilter, international) == 20);
static_assert(offsetof(CallFilter, cdOn) == 24);
static_assert(offsetof(CallFilter, cdPattern) == 28);
static_assert(offsetof(CallFilter, dialedOn) == 30);
static_assert(offsetof(CallFilter, dialedPattern) == 34);
static_assert(offsetof(CallFilter, dialedExact) == 66);
static_assert(offsetof(CallFilter, destinationOn) == 70);
static_assert(offsetof(CallFilter, unknownDestinations) == 74);
static_assert(offsetof(CallFilter, destination) == 78);
static_assert(offsetof(CallFilter, contactOn) == 210);
static_assert(offsetof(CallFilter, contact) == 214);
static_assert(offsetof(CallFilter, contactExact) == 278);
static_assert(offsetof(CallFilter, dateFromOn) == 282);
static_assert(offsetof(CallFilter, dateFrom) == 286);
static_assert(offsetof(CallFilter, dateToOn) == 292);
static_assert(offsetof(CallFilter, dateTo) == 296);
static_assert(offsetof(CallFilter, timeOn) == 302);
static_assert(offsetof(CallFilter, timeFrom) == 306);
static_assert(offsetof(CallFilter, timeTo) == 308);
static_assert(offsetof(CallFilter, durationOn) == 310);
static_assert(offsetof(CallFilter, minDuration) == 314);
static_assert(offsetof(CallFilter, maxDuration) == 318);
static_assert(offsetof(CallFilter, costOn) == 322);
static_assert(offsetof(CallFilter, minCost) == 326);
static_assert(offsetof(CallFilter, maxCost) == 334);
static_assert(offsetof(CallFilter, employeeOn) == 342);
static_assert(offsetof(CallFilter, employee) == 346);
static_assert(offsetof(CallFilter, departmentOn) == 410);
static_assert(offsetof(CallFilter, department) == 414);
static_assert(offsetof(CallFilter, departmentExact) == 478);
static_assert(offsetof(CallFilter, extensionRangesOn) == 482);
static_assert(offsetof(CallFilter, extensionRangeCount) == 486);
static_assert(offsetof(CallFilter, extensionLower) == 490);
static_assert(offsetof(CallFilter, extensionUpper) == 522);
static_assert(offsetof(CallFilter, accountCodeOn) == 554);
static_assert(offsetof(CallFilter, accountCode) == 558);
static_assert(offsetof(CallFilter, carrierOn) == 574);
static_assert(offsetof(CallFilter, carrier) == 578);
static_assert(offsetof(CallFilter, trunkGroupOn) == 582);
static_assert(offsetof(CallFilter, trunkGroup) == 586);
static_assert(offsetof(CallFilter, trunkGroupExact) == 650);
static_assert(offsetof(CallFilter, trunkRangesOn) == 654);
static_assert(offsetof(CallFilter, trunkRangeCount) == 658);
static_assert(offsetof(CallFilter, trunkLower) == 662);
static_assert(offsetof(CallFilter, trunkUpper) == 694);
static_assert(offsetof(CallFilter, unknownNumbers) == 726);
static_assert(offsetof(CallFilter, ringTimeOn) == 730);
static_assert(offsetof(CallFilter, minRingTime) == 734);
static_assert(offsetof(CallFilter, maxRingTime) == 738);
static_assert(offsetof(CallFilter, projectOn) == 742);
static_assert(offsetof(CallFilter, projectExact) == 746);
static_assert(offsetof(CallFilter, project) == 750);
static_assert(offsetof(CallFilter, userType) == 814);
static_assert(offsetof(CallFilter, reserved) == 830);

static_assert(sizeof(SavedFilter) == 1024);
static_assert(offsetof(SavedFilter, name) == 0);
static_assert(offsetof(SavedFilter, filter) == 64);

// A cost bound is absent only when it holds exactly this bit pattern (-1.0).
inline constexpr uint64_t kNoCostBoundBits = 0xBFF0000000000000ull;
bool IsCostBound(double bound);

// Zero bytes, then every call passes: all direction and type flags on, exact matches on,
// no duration, ring-time or cost bounds, latest times 23:59.
void ResetFilter(CallFilter& filter);

// True when the filter can exclude a call.
bool IsFilterActive(const CallFilter& filter);

// Makes a record read from a file safe for code that trusts the layout: every text field
// terminated within its array, range counts no larger than the arrays.
void SanitizeFilter(CallFilter& filter);

}  // namespace korvel
