#pragma once
// What the call generator draws from: the demo office's extensions, trunks, contacts,
// projects and numbering, taken from the settings it was built with, in fixed-size records.
#include "core/calls/call_record.h"
#include "core/format/packed_date.h"
#include "tools/korvel_demo/demo_random.h"

#include <cstdint>
#include <vector>

namespace korvel {

struct DemoDigits {
    char text[32];  // NUL-terminated digits; "*" in contact numbers
};

struct DemoAccount {
    char text[kMaxAccountDigits + 1];
};

struct DemoPartyName {
    char text[kPartyNameBytes];  // Windows-1252, NUL-padded, unterminated when full
};

// Which calls the exchange routes over a trunk group; each carrier serves one route.
enum DemoRoute {
    kRouteMain,
    kRouteCity,
    kRouteInternational,
    kRouteMobile,
    kRouteSpare,
    kRouteCount
};

struct DemoCallPlan {
    std::vector<uint32_t> extensions;  // employees that have one
    DemoWeights extensionWeights;      // how much each of them telephones
    std::vector<uint32_t> unknownExtensions;
    std::vector<uint32_t> routeTrunks[kRouteCount];
    std::vector<uint32_t> unknownTrunks;

    std::vector<DemoDigits> contactNumbers;
    std::vector<DemoPartyName> contactParty;  // per contact: its name as the network sends it
    std::vector<DemoAccount> projectCodes;
    std::vector<DemoPartyName> partyNames;  // callers the network names

    std::vector<DemoDigits> areaCodes;  // national, without the trunk prefix
    DemoWeights areaWeights;
    std::vector<DemoDigits> countryCodes;
    DemoWeights countryWeights;
    DemoDigits carrierSelect{};  // dialed before a number to pick another carrier; "" none

    std::vector<PackedDate> holidays;  // year 0: every year
};

// A national holiday on that day (weekends are not included).
bool IsDemoHoliday(const DemoCallPlan& plan, int year, int month, int day);

}  // namespace korvel
