/*
 * Turns one CallFilter and one CUserData into a FilterMatcher whose answers agree with
 * MatchCall's. The constructor copies the switches and widens absent numeric bounds. It runs
 * ResolveTable once over every destination, contact, project, department and trunk group, storing
 * one pass byte per record. Matches then tests the cheap fields in MatchCall's order and calls
 * MatchesTexts only when textsOn_ is set. Calls that carry only a party name go through
 * ContactMatches and PartyNameMatches, which use the byte collation classes.
 */
#include "core/filter/filter_matcher.h"

#include "core/filter/filter_steps.h"
#include "core/filter/number_pattern.h"
#include "core/platform/ansi.h"
#include "core/settings/user_data.h"

#include <QString>

#include <cstring>
#include <limits>

namespace korvel {

using namespace filter_steps;

namespace {

// A stored bound of -1 means absent; it becomes the lowest or highest int64 so the range test
// needs no flag. With minDuration -1, a call of duration 0 is not below INT64_MIN and passes.
constexpr int64_t kNoMinimum = std::numeric_limits<int64_t>::min();
constexpr int64_t kNoMaximum = std::numeric_limits<int64_t>::max();

// Asks the collator once per record whether its text equals the wanted text, or begins with it
// when exact is false. Entry i is 1 or 0 for record i, so the table size is count, and an index at
// or past it later reads as no match.
template <class TextOf>
std::vector<uint8_t> ResolveTable(std::size_t count, TextOf textOf, const QString& wanted,
                                  bool exact, const QCollator& collator)
{
    std::vector<uint8_t> table(count);
    for (std::size_t i = 0; i < count; ++i) {
        const QString text = textOf(i);
        table[i] =
            exact ? TextEquals(collator, text, wanted) : TextBeginsWith(collator, text, wanted);
    }
    return table;
}

bool TablePasses(const std::vector<uint8_t>& table, int32_t index)
{
    return ValidIndex(index, table.size()) && table[index] != 0;
}

// Copies the whole fixed field, then measures the text within its N bytes, so a field filled to
// the last byte without a terminator has length N.
template <std::size_t N>
std::size_t CopyField(char (&dst)[N], const char (&src)[N])
{
    std::memcpy(dst, src, N);
    return AnsiLength(dst, N);
}

// CompareWithWildcards(code, pattern) == 0 over bounded texts.
bool AccountCodeMatches(const char* code, std::size_t codeSize, const char* pattern,
                        std::size_t patternLength)
{
    // The lengths must agree before any character is compared; after that, a '*' on either side
    // stands for any one character. Code "12A4" matches pattern "12*4", while "12A" fails at the
    // length test.
    if (AnsiLength(code, codeSize) != patternLength)
        return false;
    for (std::size_t i = 0; i < patternLength; ++i) {
        if (code[i] != pattern[i] && code[i] != '*' && pattern[i] != '*')
            return false;
    }
    return true;
}

}  // namespace

FilterMatcher::FilterMatcher(const CallFilter& f, const CUserData& ud)
{
    active_ = IsFilterActive(f);
    invert_ = f.invert != 0;

    outgoing_ = f.outgoing != 0;
    incoming_ = f.incoming != 0;
    typePasses_[0] = f.local != 0;
    typePasses_[1] = f.longDistance != 0;
    typePasses_[2] = f.international != 0;
    for (int i = 0; i < kUserTypeCount; ++i)
        typePasses_[3 + i] = f.userType[i] != 0;

    dateFromOn_ = f.dateFromOn != 0;
    dateFrom_ = DateTimeKey(f.dateFrom);
    dateToOn_ = f.dateToOn != 0;
    dateTo_ = DateTimeKey(f.dateTo);
    timeOn_ = f.timeOn != 0;
    // Times are packed keys, so 09:30 gives 9 << 8 | 30 = 2334. There is no wrap past midnight, so
    // a window from 22:00 to 02:00 (5632 to 512) admits no call.
    timeFrom_ = TimeOfDayKey(f.timeFrom.hour, f.timeFrom.minute);
    timeTo_ = TimeOfDayKey(f.timeTo.hour, f.timeTo.minute);

    durationOn_ = f.durationOn != 0;
    minDuration_ = f.minDuration == -1 ? kNoMinimum : f.minDuration;
    maxDuration_ = f.maxDuration == -1 ? kNoMaximum : f.maxDuration;
    ringTimeOn_ = f.ringTimeOn != 0;
    minRingTime_ = f.minRingTime == -1 ? kNoMinimum : f.minRingTime;
    maxRingTime_ = f.maxRingTime == -1 ? kNoMaximum : f.maxRingTime;
    costOn_ = f.costOn != 0;
    // Cost bounds are doubles and keep separate flags; a bound is compared only when IsCostBound
    // accepted it.
    hasMinCost_ = IsCostBound(f.minCost);
    hasMaxCost_ = IsCostBound(f.maxCost);
    minCost_ = f.minCost;
    maxCost_ = f.maxCost;

    cdOn_ = f.cdOn != 0;
    cd_[0] = f.cdPattern[0];
    cd_[1] = f.cdPattern[1];
    accountCodeOn_ = f.accountCodeOn != 0;
    accountCodeLength_ = CopyField(accountCode_, f.accountCode);
    dialedOn_ = f.dialedOn != 0;
    dialedExact_ = f.dialedExact != 0;
    dialedLength_ = CopyField(dialed_, f.dialedPattern);

    const QCollator& collator = FilterCollator();

    destinationOn_ = f.destinationOn != 0;
    unknownDestinations_ = f.unknownDestinations != 0;
    destinationCount_ = ud.destinations.size();
    // With unknownDestinations_ the table stays empty, since that test only checks that the call
    // is non-local and has no index below destinationCount_.
    if (destinationOn_ && !unknownDestinations_) {
        destinationPasses_ = ResolveTable(
            ud.destinations.size(),
            [&](std::size_t i) { return ud.DestinationName(static_cast<int>(i)); },
            AnsiToQString(f.destination), false, collator);
    }

    contactOn_ = f.contactOn != 0;
    unknownNumbers_ = f.unknownNumbers != 0;
    contactExact_ = f.contactExact != 0;
    contactCount_ = ContactCount(ud);
    if (contactOn_ && !unknownNumbers_) {
        contactPasses_ = ResolveTable(
            contactCount_,
            [&](std::size_t i) { return AnsiToQString(ud.ContactName(static_cast<int>(i)), 64); },
            AnsiToQString(f.contact), contactExact_, collator);
        // The raw contact text and the collation classes are kept for calls that have no contact
        // index but do have a party name; these are compared byte-wise instead of through a table.
        contactLength_ = CopyField(contact_, f.contact);
        classes_.emplace(collator);
    }

    projectOn_ = f.projectOn != 0;
    if (projectOn_) {
        const auto& names = ud.ProjectNames();
        projectPasses_ = ResolveTable(
            names.size(), [&](std::size_t i) { return AnsiToQString(names[i].text); },
            AnsiToQString(f.project), f.projectExact != 0, collator);
    }

    employeeOn_ = f.employeeOn != 0;
    // The department test is dropped when the employee test is on, mirroring MatchCall, where the
    // department step is only the alternative to the employee step.
    departmentOn_ = f.departmentOn != 0 && !employeeOn_;
    if (employeeOn_) {
        const QString name = AnsiToQString(f.employee);
        const QString department = AnsiToQString(f.department);
        // A user passes only when both its name and its department compare whole-text equal to the
        // filter's; the table is indexed like ud.users.
        employeePasses_.resize(ud.users.size());
        for (std::size_t i = 0; i < ud.users.size(); ++i) {
            const UDUser& u = ud.users[i];
            employeePasses_[i] = TextEquals(collator, AnsiToQString(u.name), name) &&
                                 TextEquals(collator, AnsiToQString(u.department), department);
        }
    } else if (departmentOn_) {
        const auto& names = ud.Departments();
        departmentPasses_ = ResolveTable(
            names.size(), [&](std::size_t i) { return AnsiToQString(names[i].text); },
            AnsiToQString(f.department), f.departmentExact != 0, collator);
    }

    extensionRangesOn_ = f.extensionRangesOn != 0;
    // UsableRangeCount caps the count at kMaxFilterRanges; a count of zero or below leaves no
    // ranges, so every call fails while the range test is on.
    extensionRangeCount_ = UsableRangeCount(f.extensionRangeCount);
    for (int i = 0; i < extensionRangeCount_; ++i)
        extensionRanges_[i] = {f.extensionLower[i], f.extensionUpper[i]};

    carrierOn_ = f.carrierOn != 0;
    carrier_ = f.carrier;

    trunkGroupOn_ = f.trunkGroupOn != 0;
    // Trunk ranges are switched off when the trunk group test is on, because in MatchesTexts the
    // group table alone decides over the trunk.
    trunkRangesOn_ = f.trunkRangesOn != 0 && !trunkGroupOn_;
    if (trunkGroupOn_) {
        trunkPasses_ = ResolveTable(
            ud.trunks.size(), [&](std::size_t i) { return AnsiToQString(ud.trunks[i].group); },
            AnsiToQString(f.trunkGroup), f.trunkGroupExact != 0, collator);
    }
    trunkRangeCount_ = UsableRangeCount(f.trunkRangeCount);
    for (int i = 0; i < trunkRangeCount_; ++i)
        trunkRanges_[i] = {f.trunkLower[i], f.trunkUpper[i]};

    textsOn_ = destinationOn_ || contactOn_ || projectOn_ || employeeOn_ || departmentOn_ ||
               extensionRangesOn_ || carrierOn_ || trunkGroupOn_ || trunkRangesOn_;
}

bool FilterMatcher::Matches(const CallRecord& call) const
{
    if (call.direction == kOutgoing ? !outgoing_ : call.direction == kIncoming && !incoming_)
        return false;
    if (call.callType >= 0 && call.callType < 7 && !typePasses_[call.callType])
        return false;
    if (dateFromOn_ || dateToOn_) {
        const uint64_t start = DateTimeKey(call.start);
        if ((dateFromOn_ && start < dateFrom_) || (dateToOn_ && start > dateTo_))
            return false;
    }
    if (timeOn_) {
        const uint32_t time = TimeOfDayKey(call.start.hour, call.start.minute);
        if (time < timeFrom_ || time > timeTo_)
            return false;
    }
    if (durationOn_ && (call.duration < minDuration_ || call.duration > maxDuration_))
        return false;
    // ringTime is widened to int64 so that it compares directly against INT64_MIN and INT64_MAX
    // when a bound is absent.
    if (ringTimeOn_ &&
        (int64_t{call.ringTime} < minRingTime_ || int64_t{call.ringTime} > maxRingTime_))
        return false;
    if (costOn_ && ((hasMinCost_ && call.cost < minCost_) || (hasMaxCost_ && call.cost > maxCost_)))
        return false;
    // Both disposition positions must match: equal characters, a '?' in the pattern, or blank
    // against blank, where a space and a zero byte both count as blank.
    if (cdOn_ && (!CdPositionMatches(cd_[0], call.disposition[0]) ||
                  !CdPositionMatches(cd_[1], call.disposition[1])))
        return false;
    if (accountCodeOn_ && !AccountCodeMatches(call.accountCode, sizeof call.accountCode,
                                              accountCode_, accountCodeLength_))
        return false;
    if (dialedOn_ && !MatchNumberPattern(call.dialedNumber, sizeof call.dialedNumber, dialed_,
                                         dialedLength_, dialedExact_))
        return false;
    return !textsOn_ || MatchesTexts(call);
}

bool FilterMatcher::MatchesTexts(const CallRecord& call) const
{
    if (destinationOn_) {
        if (unknownDestinations_) {
            // A local call, or one with a valid destination index, fails the unknown-destinations
            // test.
            if (call.isLocal != 0 || ValidIndex(call.destination, destinationCount_))
                return false;
        } else if (!TablePasses(destinationPasses_, call.destination)) {
            return false;
        }
    }
    if (contactOn_ && !ContactMatches(call))
        return false;
    if (projectOn_ && !TablePasses(projectPasses_, call.project))
        return false;
    if (employeeOn_ && !TablePasses(employeePasses_, call.employee))
        return false;
    if (departmentOn_ && !TablePasses(departmentPasses_, call.department))
        return false;
    if (extensionRangesOn_) {
        bool inside = false;
        for (int i = 0; i < extensionRangeCount_ && !inside; ++i)
            inside = ExtensionInRange(call.extension, extensionRanges_[i].lower,
                                      extensionRanges_[i].upper);
        if (!inside)
            return false;
    }
    if (carrierOn_ && call.carrier != carrier_)
        return false;
    if (trunkGroupOn_)
        return TablePasses(trunkPasses_, call.trunkIndex);
    if (trunkRangesOn_) {
        for (int i = 0; i < trunkRangeCount_; ++i) {
            if (RangeContains(call.trunk, trunkRanges_[i].lower, trunkRanges_[i].upper))
                return true;
        }
        return false;
    }
    return true;
}

bool FilterMatcher::ContactMatches(const CallRecord& call) const
{
    const bool hasParty = call.partyName[0] != 0;
    const bool hasContact = ValidIndex(call.contact, contactCount_);
    if (unknownNumbers_)
        return !hasContact && !hasParty;
    if (hasContact)
        return contactPasses_[call.contact] != 0;
    return hasParty && PartyNameMatches(call.partyName);
}

bool FilterMatcher::PartyNameMatches(const char* partyName) const
{
    const std::size_t length = AnsiLength(partyName, sizeof(CallRecord::partyName));
    return contactExact_ ? classes_->Equals(partyName, length, contact_, contactLength_)
                         : classes_->BeginsWith(partyName, length, contact_, contactLength_);
}

}  // namespace korvel
