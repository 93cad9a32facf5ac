/*
 * Tests one call against one filter directly, converting texts and asking the collator for each
 * call, with no preparation step. MatchCall walks the numbered steps in order and returns false at
 * the first one that rejects the call, except the trunk group step, which returns its own answer.
 * IsCallVisible adds the filter's active and invert switches on top.
 */
#include "core/filter/match_call.h"

#include "core/filter/filter_steps.h"
#include "core/filter/filter_text.h"
#include "core/filter/number_pattern.h"
#include "core/format/calendar.h"
#include "core/platform/ansi.h"
#include "core/settings/user_data.h"
#include "core/settings/wildcards.h"

#include <QString>

namespace korvel {

using namespace filter_steps;

namespace {

// Types 0 to 2 follow the built-in switches and 3 to 6 the user types; any other value passes, so
// an unknown type is never filtered out.
bool CallTypePasses(const CallFilter& f, int32_t type)
{
    switch (type) {
    case 0: return f.local != 0;
    case 1: return f.longDistance != 0;
    case 2: return f.international != 0;
    case 3:
    case 4:
    case 5:
    case 6: return f.userType[type - 3] != 0;
    default: return true;
    }
}

bool NameMatches(const QCollator& collator, const QString& text, const QString& wanted, bool exact)
{
    return exact ? TextEquals(collator, text, wanted) : TextBeginsWith(collator, text, wanted);
}

// Only the first UsableRangeCount ranges are read; with a count of 0 none is read, and the call
// fails the test.
bool InAnyExtensionRange(const CallFilter& f, uint32_t extension)
{
    const int count = UsableRangeCount(f.extensionRangeCount);
    for (int i = 0; i < count; ++i) {
        if (ExtensionInRange(extension, f.extensionLower[i], f.extensionUpper[i]))
            return true;
    }
    return false;
}

bool InAnyTrunkRange(const CallFilter& f, uint32_t trunk)
{
    const int count = UsableRangeCount(f.trunkRangeCount);
    for (int i = 0; i < count; ++i) {
        if (RangeContains(trunk, f.trunkLower[i], f.trunkUpper[i]))
            return true;
    }
    return false;
}

}  // namespace

bool MatchCall(const CallFilter& f, const CallRecord& call, const CUserData& ud)
{
    const QCollator& collator = FilterCollator();

    // 1. Direction.
    if (call.direction == kOutgoing && !f.outgoing)
        return false;
    // A direction other than outgoing or incoming passes both tests.
    if (call.direction == kIncoming && !f.incoming)
        return false;
    // 2. Call type.
    if (!CallTypePasses(f, call.callType))
        return false;
    // 3, 4. Date and time bounds.
    if (f.dateFromOn && CompareDateTime(call.start, f.dateFrom) < 0)
        return false;
    if (f.dateToOn && CompareDateTime(call.start, f.dateTo) > 0)
        return false;
    // 5. Starting time, no wrap past midnight.
    if (f.timeOn) {
        // When from is later than to, for example 22:00 to 02:00, no start time satisfies both
        // comparisons.
        if (CompareTime(call.start.hour, call.start.minute, f.timeFrom.hour, f.timeFrom.minute) <
                0 ||
            CompareTime(call.start.hour, call.start.minute, f.timeTo.hour, f.timeTo.minute) > 0)
            return false;
    }
    // 6. Duration.
    if (f.durationOn) {
        // -1 marks an absent bound, and both bounds are inclusive.
        if (f.minDuration != -1 && call.duration < f.minDuration)
            return false;
        if (f.maxDuration != -1 && call.duration > f.maxDuration)
            return false;
    }
    // 7. Ring time.
    if (f.ringTimeOn) {
        if (f.minRingTime != -1 && int64_t{call.ringTime} < f.minRingTime)
            return false;
        if (f.maxRingTime != -1 && int64_t{call.ringTime} > f.maxRingTime)
            return false;
    }
    // 8. Cost, both bounds inclusive.
    if (f.costOn) {
        if (IsCostBound(f.minCost) && call.cost < f.minCost)
            return false;
        if (IsCostBound(f.maxCost) && call.cost > f.maxCost)
            return false;
    }
    // 9. CD.
    if (f.cdOn) {
        for (int i = 0; i < 2; ++i) {
            if (!CdPositionMatches(f.cdPattern[i], call.disposition[i]))
                return false;
        }
    }
    // 10. Account code.
    if (f.accountCodeOn) {
        // Both fixed fields are copied into buffers one byte larger than the fields, leaving room
        // for a terminator before CompareWithWildcards reads them.
        char code[sizeof call.accountCode + 1];
        char pattern[sizeof f.accountCode + 1];
        CopyAnsi(code, sizeof code, call.accountCode, sizeof call.accountCode);
        CopyAnsi(pattern, sizeof pattern, f.accountCode, sizeof f.accountCode);
        if (CompareWithWildcards(code, pattern) != 0)
            return false;
    }
    // 11. Dialed number.
    if (f.dialedOn &&
        !MatchNumberPattern(call.dialedNumber, sizeof call.dialedNumber, f.dialedPattern,
                            sizeof f.dialedPattern, f.dialedExact != 0))
        return false;
    // 12. Destination.
    if (f.destinationOn) {
        const bool known = ValidIndex(call.destination, ud.destinations.size());
        if (f.unknownDestinations) {
            // A local call, or one with a valid destination index, fails the unknown-destinations
            // test.
            if (call.isLocal != 0 || known)
                return false;
        } else {
            // Otherwise the destination name must begin with the filter's text; destinations have
            // no whole-text variant.
            if (!known || !TextBeginsWith(collator, ud.DestinationName(call.destination),
                                          AnsiToQString(f.destination)))
                return false;
        }
    }
    // 13. Contact.
    if (f.contactOn) {
        // ContactCount switches to the contacts themselves for large databases, so the validity
        // check follows the same list the index points into.
        const bool hasContact = ValidIndex(call.contact, ContactCount(ud));
        const bool hasParty = call.partyName[0] != 0;
        if (f.unknownNumbers) {
            if (hasContact || hasParty)
                return false;
        } else {
            if (!hasContact && !hasParty)
                return false;
            // A known contact's name, read within 64 bytes, takes precedence over the party name
            // recorded on the call.
            const QString text = hasContact ? AnsiToQString(ud.ContactName(call.contact), 64)
                                            : AnsiToQString(call.partyName);
            if (!NameMatches(collator, text, AnsiToQString(f.contact), f.contactExact != 0))
                return false;
        }
    }
    // 14. Project.
    if (f.projectOn) {
        if (!ValidIndex(call.project, ud.ProjectNames().size()))
            return false;
        if (!NameMatches(collator, AnsiToQString(ud.ProjectNames()[call.project].text),
                         AnsiToQString(f.project), f.projectExact != 0))
            return false;
    }
    // 15. Employee: name and department both whole-text.
    if (f.employeeOn) {
        if (!ValidIndex(call.employee, ud.users.size()))
            return false;
        const UDUser& user = ud.users[call.employee];
        // The user's name and department are both tested whole-text only, against the filter's
        // employee and department texts.
        if (!TextEquals(collator, AnsiToQString(user.name), AnsiToQString(f.employee)) ||
            !TextEquals(collator, AnsiToQString(user.department), AnsiToQString(f.department)))
            return false;
    } else if (f.departmentOn) {
        // 16. Department, only without the employee test.
        if (!ValidIndex(call.department, ud.Departments().size()))
            return false;
        if (!NameMatches(collator, AnsiToQString(ud.Departments()[call.department].text),
                         AnsiToQString(f.department), f.departmentExact != 0))
            return false;
    }
    // 17. Extension ranges.
    if (f.extensionRangesOn && !InAnyExtensionRange(f, call.extension))
        return false;
    // 18. Carrier.
    if (f.carrierOn && call.carrier != f.carrier)
        return false;
    // 19. Trunk group; when on, it alone decides over the trunk.
    if (f.trunkGroupOn) {
        // A call without a valid trunk index fails, whatever the trunk ranges say.
        if (!ValidIndex(call.trunkIndex, ud.trunks.size()))
            return false;
        // Returns here, so the trunk range step is skipped while the group test is on.
        return NameMatches(collator, AnsiToQString(ud.trunks[call.trunkIndex].group),
                           AnsiToQString(f.trunkGroup), f.trunkGroupExact != 0);
    }
    // 20. Trunk ranges.
    if (f.trunkRangesOn && !InAnyTrunkRange(f, call.trunk))
        return false;
    return true;
}

bool IsCallVisible(const CallFilter& filter, const CallRecord& call, const CUserData& userData)
{
    if (!IsFilterActive(filter))
        return true;
    // With invert set, a matching call is hidden and a non-matching one shown; an inactive filter
    // shows every call regardless of invert.
    return MatchCall(filter, call, userData) != (filter.invert != 0);
}

}  // namespace korvel
