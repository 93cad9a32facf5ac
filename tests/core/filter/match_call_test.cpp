// The test of one call against a filter: every step, checked on the reference MatchCall and on
// the prepared FilterMatcher at once.
#include "core/filter/filter_matcher.h"
#include "core/filter/match_call.h"
#include "filter_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvel {
namespace {

using test::DefaultFilter;
using test::DepartmentIndex;
using test::PlainCall;
using test::ProjectIndex;
using test::UserIndex;

// One table row. setFilter edits a DefaultFilter, setCall edits a PlainCall, and matches is the
// expected result of both matchers before inversion.
struct MatchCase {
    const char* name;
    std::function<void(CallFilter&, const CUserData&)> setFilter;
    std::function<void(CallRecord&, const CUserData&)> setCall;
    bool matches;
};

// Used by cases that only change the filter.
void NoChange(CallRecord&, const CUserData&) {}

// Builds a date and time to the minute. The date cases use it to step one minute, one day or one
// year away from the plain call's 2024-03-15 10:30.
PackedDateTime At(uint16_t y, uint8_t mo, uint8_t d, uint8_t h, uint8_t mi)
{
    return PackedDateTime{{y, mo, d}, h, mi};
}

// Writes the pairs into the extension or trunk bound arrays from index 0 on, then turns that test
// on with the count set to the number of pairs. In the cases, -1 in a pair acts as an open bound,
// so {-1, 100} holds every extension up to 100.
void SetRanges(CallFilter& f, bool extension, std::initializer_list<std::pair<int, int>> ranges)
{
    int i = 0;
    for (const auto& [lower, upper] : ranges) {
        if (extension) {
            f.extensionLower[i] = lower;
            f.extensionUpper[i] = upper;
        } else {
            f.trunkLower[i] = lower;
            f.trunkUpper[i] = upper;
        }
        ++i;
    }
    if (extension) {
        f.extensionRangesOn = 1;
        f.extensionRangeCount = i;
    } else {
        f.trunkRangesOn = 1;
        f.trunkRangeCount = i;
    }
}

// Links the plain call to the Sales Ann and her department. Both are looked up by name because the
// built order is not fixed.
void AsAnn(CallRecord& c, const CUserData& ud)
{
    c.employee = UserIndex(ud, "Ann", "Sales");
    c.department = DepartmentIndex(ud, "Sales");
}

const std::vector<MatchCase>& Cases()
{
    // Every case starts from the same plain call: outgoing, local, type 0, extension 100 on trunk
    // 1, 2024-03-15 10:30, duration 60, ring time 5, cost 1.5, disposition TR, dialed 5551234, and
    // no linked indexes. The cases follow the numbered steps, so each step is met with all earlier
    // steps passing. The vector is a function-local static and is built once on first call.
    static const std::vector<MatchCase> cases = {
        // 1. Direction.
        {"outgoing off rejects outgoing", [](CallFilter& f, auto&) { f.outgoing = 0; },
         NoChange, false},
        {"incoming off keeps outgoing", [](CallFilter& f, auto&) { f.incoming = 0; }, NoChange,
         true},
        {"incoming off rejects incoming", [](CallFilter& f, auto&) { f.incoming = 0; },
         [](CallRecord& c, auto&) { c.direction = kIncoming; }, false},
        {"other direction passes both off",
         [](CallFilter& f, auto&) { f.outgoing = f.incoming = 0; },
         [](CallRecord& c, auto&) { c.direction = 2; }, true},
        // 2. Call type.
        {"local off rejects type 0", [](CallFilter& f, auto&) { f.local = 0; }, NoChange, false},
        {"long distance off", [](CallFilter& f, auto&) { f.longDistance = 0; },
         [](CallRecord& c, auto&) { c.callType = 1; }, false},
        {"international off", [](CallFilter& f, auto&) { f.international = 0; },
         [](CallRecord& c, auto&) { c.callType = 2; }, false},
        {"user type 2 off rejects type 4", [](CallFilter& f, auto&) { f.userType[1] = 0; },
         [](CallRecord& c, auto&) { c.callType = 4; }, false},
        {"user type 2 off keeps type 3", [](CallFilter& f, auto&) { f.userType[1] = 0; },
         [](CallRecord& c, auto&) { c.callType = 3; }, true},
        {"type outside the table passes",
         [](CallFilter& f, auto&) {
             // Every call-type switch is off, yet type 7 passes: a type that none of the switches
             // covers is never rejected by this step.
             f.local = f.longDistance = f.international = 0;
             f.userType[0] = f.userType[1] = f.userType[2] = f.userType[3] = 0;
         },
         [](CallRecord& c, auto&) { c.callType = 7; }, true},
        // 3, 4. Date bounds, to the minute.
        {"from the same minute passes",
         [](CallFilter& f, auto&) { f.dateFromOn = 1; f.dateFrom = At(2024, 3, 15, 10, 30); },
         NoChange, true},
        {"from one minute later rejects",
         [](CallFilter& f, auto&) { f.dateFromOn = 1; f.dateFrom = At(2024, 3, 15, 10, 31); },
         NoChange, false},
        {"from the next day rejects",
         [](CallFilter& f, auto&) { f.dateFromOn = 1; f.dateFrom = At(2024, 3, 16, 0, 0); },
         NoChange, false},
        {"from a later year rejects",
         [](CallFilter& f, auto&) { f.dateFromOn = 1; f.dateFrom = At(2025, 1, 1, 0, 0); },
         NoChange, false},
        {"from off ignores the bound",
         [](CallFilter& f, auto&) { f.dateFrom = At(2025, 1, 1, 0, 0); }, NoChange, true},
        {"to the same minute passes",
         [](CallFilter& f, auto&) { f.dateToOn = 1; f.dateTo = At(2024, 3, 15, 10, 30); },
         NoChange, true},
        {"to one minute earlier rejects",
         [](CallFilter& f, auto&) { f.dateToOn = 1; f.dateTo = At(2024, 3, 15, 10, 29); },
         NoChange, false},
        {"23:59 call passes a 23:59 latest start",
         [](CallFilter& f, auto&) { f.dateToOn = 1; f.dateTo = At(2024, 3, 15, 23, 59); },
         [](CallRecord& c, auto&) { c.start = At(2024, 3, 15, 23, 59); }, true},
        {"from later than to passes nothing",
         [](CallFilter& f, auto&) {
             // From lies two days after to, so no start can meet both bounds. The bounds are not
             // swapped, and every call fails.
             f.dateFromOn = f.dateToOn = 1;
             f.dateFrom = At(2024, 3, 16, 0, 0);
             f.dateTo = At(2024, 3, 14, 0, 0);
         },
         NoChange, false},
        // 5. Starting time.
        {"time window holds both ends",
         [](CallFilter& f, auto&) { f.timeOn = 1; f.timeFrom = {10, 30}; f.timeTo = {10, 30}; },
         NoChange, true},
        {"time window after the call",
         [](CallFilter& f, auto&) { f.timeOn = 1; f.timeFrom = {10, 31}; f.timeTo = {23, 59}; },
         NoChange, false},
        {"window across midnight: no late call",
         [](CallFilter& f, auto&) { f.timeOn = 1; f.timeFrom = {22, 0}; f.timeTo = {6, 0}; },
         [](CallRecord& c, auto&) { c.start.hour = 23; }, false},
        {"window across midnight: no early call",
         [](CallFilter& f, auto&) { f.timeOn = 1; f.timeFrom = {22, 0}; f.timeTo = {6, 0}; },
         [](CallRecord& c, auto&) { c.start.hour = 2; }, false},
        // 6, 7. Duration and ring time.
        {"minimum duration equal passes",
         [](CallFilter& f, auto&) { f.durationOn = 1; f.minDuration = 60; }, NoChange, true},
        {"minimum duration above rejects",
         [](CallFilter& f, auto&) { f.durationOn = 1; f.minDuration = 61; }, NoChange, false},
        {"maximum duration equal passes",
         [](CallFilter& f, auto&) { f.durationOn = 1; f.maxDuration = 60; }, NoChange, true},
        {"duration bounds both equal pass",
         [](CallFilter& f, auto&) { f.durationOn = 1; f.minDuration = 60; f.maxDuration = 60; },
         NoChange, true},
        {"maximum duration below rejects",
         [](CallFilter& f, auto&) { f.durationOn = 1; f.maxDuration = 59; }, NoChange, false},
        {"duration test without bounds passes", [](CallFilter& f, auto&) { f.durationOn = 1; },
         NoChange, true},
        {"maximum ring time below rejects",
         [](CallFilter& f, auto&) { f.ringTimeOn = 1; f.maxRingTime = 4; }, NoChange, false},
        {"minimum ring time above rejects",
         [](CallFilter& f, auto&) { f.ringTimeOn = 1; f.minRingTime = 6; }, NoChange, false},
        {"ring time within bounds",
         [](CallFilter& f, auto&) { f.ringTimeOn = 1; f.minRingTime = 5; f.maxRingTime = 5; },
         NoChange, true},
        // 8. Cost.
        {"cost bounds are inclusive",
         [](CallFilter& f, auto&) { f.costOn = 1; f.minCost = 1.5; f.maxCost = 1.5; },
         NoChange, true},
        {"minimum cost above rejects",
         [](CallFilter& f, auto&) { f.costOn = 1; f.minCost = 1.51; }, NoChange, false},
        {"a negative maximum other than -1.0 is a bound",
         [](CallFilter& f, auto&) { f.costOn = 1; f.maxCost = -0.5; }, NoChange, false},
        {"-1.0 is no bound even for a negative cost",
         [](CallFilter& f, auto&) { f.costOn = 1; },
         [](CallRecord& c, auto&) { c.cost = -3.0; }, true},
        // 9. CD.
        {"CD T? passes TR", [](CallFilter& f, auto&) { f.cdOn = 1; std::memcpy(f.cdPattern, "T?", 2); },
         NoChange, true},
        {"CD T? passes TX", [](CallFilter& f, auto&) { f.cdOn = 1; std::memcpy(f.cdPattern, "T?", 2); },
         [](CallRecord& c, auto&) { c.disposition[1] = 'X'; }, true},
        {"CD T? rejects DS", [](CallFilter& f, auto&) { f.cdOn = 1; std::memcpy(f.cdPattern, "T?", 2); },
         [](CallRecord& c, auto&) { std::memcpy(c.disposition, "DS", 2); }, false},
        {"CD blanks pass an empty CD",
         [](CallFilter& f, auto&) { f.cdOn = 1; std::memcpy(f.cdPattern, "  ", 2); },
         [](CallRecord& c, auto&) { c.disposition[0] = c.disposition[1] = 0; }, true},
        {"CD NULs pass blank and NUL",
         [](CallFilter& f, auto&) { f.cdOn = 1; },
         [](CallRecord& c, auto&) { c.disposition[0] = ' '; c.disposition[1] = 0; }, true},
        {"CD blanks reject TR",
         [](CallFilter& f, auto&) { f.cdOn = 1; std::memcpy(f.cdPattern, "  ", 2); }, NoChange,
         false},
        {"CD TR rejects T blank",
         [](CallFilter& f, auto&) { f.cdOn = 1; std::memcpy(f.cdPattern, "TR", 2); },
         [](CallRecord& c, auto&) { c.disposition[1] = ' '; }, false},
        // 10. Account code: wildcards, same length.
        {"acc 12* equals 123",
         [](CallFilter& f, auto&) { f.accountCodeOn = 1; CopyAnsi(f.accountCode, "12*"); },
         [](CallRecord& c, auto&) { CopyAnsi(c.accountCode, "123"); }, true},
        {"acc 12* equals 12*",
         [](CallFilter& f, auto&) { f.accountCodeOn = 1; CopyAnsi(f.accountCode, "12*"); },
         [](CallRecord& c, auto&) { CopyAnsi(c.accountCode, "12*"); }, true},
        {"acc 12* differs from 1234",
         [](CallFilter& f, auto&) { f.accountCodeOn = 1; CopyAnsi(f.accountCode, "12*"); },
         [](CallRecord& c, auto&) { CopyAnsi(c.accountCode, "1234"); }, false},
        {"call code 1*3 equals 123",
         [](CallFilter& f, auto&) { f.accountCodeOn = 1; CopyAnsi(f.accountCode, "123"); },
         [](CallRecord& c, auto&) { CopyAnsi(c.accountCode, "1*3"); }, true},
        {"empty acc pattern passes only an empty code",
         [](CallFilter& f, auto&) { f.accountCodeOn = 1; },
         [](CallRecord& c, auto&) { CopyAnsi(c.accountCode, "1"); }, false},
        // 11. Dialed number.
        {"number 12*4 prefix passes 1-2-3-4-5",
         [](CallFilter& f, auto&) {
             // The account code cases above need equal lengths: "12*" rejects "1234", and * in
             // either text matches one character. Here dialedExact is 0 and only the start of the
             // number must match; "1-2-3-4-5" passes "12*4", so the dashes are not compared. With
             // only dialedOn set, the next case shows the default filter compares exactly.
             f.dialedOn = 1;
             f.dialedExact = 0;
             CopyAnsi(f.dialedPattern, "12*4");
         },
         [](CallRecord& c, auto&) { CopyAnsi(c.dialedNumber, "1-2-3-4-5"); }, true},
        {"number 12*4 exact rejects 12345",
         [](CallFilter& f, auto&) { f.dialedOn = 1; CopyAnsi(f.dialedPattern, "12*4"); },
         [](CallRecord& c, auto&) { CopyAnsi(c.dialedNumber, "12345"); }, false},
        // 12. Destination.
        {"unknown destinations: non-local unknown passes",
         [](CallFilter& f, auto&) { f.destinationOn = f.unknownDestinations = 1; },
         [](CallRecord& c, auto&) { c.isLocal = 0; }, true},
        {"unknown destinations: local call rejected",
         [](CallFilter& f, auto&) { f.destinationOn = f.unknownDestinations = 1; }, NoChange,
         false},
        {"unknown destinations: known rejected",
         [](CallFilter& f, auto&) { f.destinationOn = f.unknownDestinations = 1; },
         [](CallRecord& c, const CUserData& ud) { c.isLocal = 0; c.destination = ud.FindDestination("44"); },
         false},
        {"destination text begins Germany - Berlin",
         [](CallFilter& f, auto&) { f.destinationOn = 1; CopyAnsi(f.destination, "Germany - B"); },
         [](CallRecord& c, const CUserData& ud) { c.destination = ud.FindDestination("4930"); },
         true},
        {"destination country passes a country without city",
         [](CallFilter& f, auto&) { f.destinationOn = 1; CopyAnsi(f.destination, "Germany"); },
         [](CallRecord& c, const CUserData& ud) { c.destination = ud.FindDestination("49"); },
         true},
        {"destination text is case-sensitive",
         [](CallFilter& f, auto&) { f.destinationOn = 1; CopyAnsi(f.destination, "germany"); },
         [](CallRecord& c, const CUserData& ud) { c.destination = ud.FindDestination("49"); },
         false},
        {"destination text longer than the name",
         [](CallFilter& f, auto&) { f.destinationOn = 1; CopyAnsi(f.destination, "Germany - "); },
         [](CallRecord& c, const CUserData& ud) { c.destination = ud.FindDestination("49"); },
         false},
        {"empty destination text needs a destination",
         [](CallFilter& f, auto&) { f.destinationOn = 1; }, NoChange, false},
        {"destination index beyond the set counts as none",
         [](CallFilter& f, auto&) { f.destinationOn = 1; },
         [](CallRecord& c, auto&) { c.destination = 99; }, false},
        // 13. Contact.
        {"unknown numbers: neither contact nor caller text",
         [](CallFilter& f, auto&) { f.contactOn = f.unknownNumbers = 1; }, NoChange, true},
        {"unknown numbers: caller text rejected",
         [](CallFilter& f, auto&) { f.contactOn = f.unknownNumbers = 1; },
         [](CallRecord& c, auto&) { CopyAnsi(c.partyName, "X"); }, false},
        {"unknown numbers: contact rejected",
         [](CallFilter& f, auto&) { f.contactOn = f.unknownNumbers = 1; },
         [](CallRecord& c, const CUserData& ud) { c.contact = ud.FindContact("5551234"); },
         false},
        {"contact exact name",
         [](CallFilter& f, auto&) { f.contactOn = 1; CopyAnsi(f.contact, "Acme Corp"); },
         [](CallRecord& c, const CUserData& ud) { c.contact = ud.FindContact("5551234"); },
         true},
        {"contact exact rejects a prefix",
         [](CallFilter& f, auto&) { f.contactOn = 1; CopyAnsi(f.contact, "Acme"); },
         [](CallRecord& c, const CUserData& ud) { c.contact = ud.FindContact("5551234"); },
         false},
        {"contact prefix without exact",
         [](CallFilter& f, auto&) {
             // Contacts 5551234 and 5559999 are Acme Corp and Acme Ltd, so "Acme" passes Acme Ltd
             // only because exact is off. The case before shows that exact, the default, rejects
             // the prefix.
             f.contactOn = 1;
             f.contactExact = 0;
             CopyAnsi(f.contact, "Acme");
         },
         [](CallRecord& c, const CUserData& ud) { c.contact = ud.FindContact("5559999"); },
         true},
        {"contact name wins over caller text",
         [](CallFilter& f, auto&) { f.contactOn = 1; CopyAnsi(f.contact, "Other"); },
         [](CallRecord& c, const CUserData& ud) {
             // Once a contact is linked, its name is tested and the caller text in partyName is
             // not consulted, even when that text equals the pattern.
             c.contact = ud.FindContact("5551234");
             CopyAnsi(c.partyName, "Other");
         },
         false},
        {"caller text tested without contact",
         [](CallFilter& f, auto&) { f.contactOn = 1; CopyAnsi(f.contact, "Smith J"); },
         [](CallRecord& c, auto&) { CopyAnsi(c.partyName, "Smith J"); }, true},
        {"caller text prefix",
         [](CallFilter& f, auto&) {
             // Without a linked contact, partyName is tested under the same exact or prefix rule
             // as contact names, and case-sensitively.
             f.contactOn = 1;
             f.contactExact = 0;
             CopyAnsi(f.contact, "Smi");
         },
         [](CallRecord& c, auto&) { CopyAnsi(c.partyName, "Smith J"); }, true},
        {"caller text is case-sensitive",
         [](CallFilter& f, auto&) { f.contactOn = 1; CopyAnsi(f.contact, "smith j"); },
         [](CallRecord& c, auto&) { CopyAnsi(c.partyName, "Smith J"); }, false},
        {"caller text with a soft hyphen collates equal",
         [](CallFilter& f, auto&) { f.contactOn = 1; CopyAnsi(f.contact, "Smith"); },
         [](CallRecord& c, auto&) { CopyAnsi(c.partyName, "Smi\xADth"); }, true},
        {"neither contact nor caller text rejected by an empty name",
         [](CallFilter& f, auto&) { f.contactOn = 1; f.contactExact = 0; }, NoChange, false},
        // 14. Project.
        {"project exact",
         [](CallFilter& f, auto&) { f.projectOn = 1; CopyAnsi(f.project, "Apollo"); },
         [](CallRecord& c, const CUserData& ud) { c.project = ProjectIndex(ud, "Apollo II"); },
         false},
        {"project prefix",
         [](CallFilter& f, auto&) {
             // Apollo is a prefix of Apollo II: the exact default rejects it in the previous case,
             // and exact off passes it here.
             f.projectOn = 1;
             f.projectExact = 0;
             CopyAnsi(f.project, "Apollo");
         },
         [](CallRecord& c, const CUserData& ud) { c.project = ProjectIndex(ud, "Apollo II"); },
         true},
        {"project needed",
         [](CallFilter& f, auto&) { f.projectOn = 1; f.projectExact = 0; }, NoChange, false},
        // 15. Employee: name and department, both whole.
        {"employee with department",
         [](CallFilter& f, auto&) {
             // The employee test compares both the linked user's name and department. Ann also
             // exists in Support, so a wrong department rejects the Sales Ann.
             f.employeeOn = 1;
             CopyAnsi(f.employee, "Ann");
             CopyAnsi(f.department, "Sales");
         },
         AsAnn, true},
        {"employee of the same name in another department",
         [](CallFilter& f, auto&) {
             f.employeeOn = 1;
             CopyAnsi(f.employee, "Ann");
             CopyAnsi(f.department, "Support");
         },
         AsAnn, false},
        {"employee department is whole-text even without department exact",
         [](CallFilter& f, auto&) {
             // Even with departmentExact 0, the employee step wants the whole department text, so
             // "Sal" fails.
             f.employeeOn = 1;
             f.departmentExact = 0;
             CopyAnsi(f.employee, "Ann");
             CopyAnsi(f.department, "Sal");
         },
         AsAnn, false},
        {"employee test replaces the department test",
         [](CallFilter& f, auto&) {
             // With the employee test on, the department step is not run: the call's department is
             // -1, which alone would fail, yet the call passes.
             f.employeeOn = f.departmentOn = 1;
             CopyAnsi(f.employee, "Ann");
             CopyAnsi(f.department, "Sales");
         },
         [](CallRecord& c, const CUserData& ud) {
             c.employee = UserIndex(ud, "Ann", "Sales");
             c.department = -1;
         },
         true},
        {"employee needed",
         [](CallFilter& f, auto&) { f.employeeOn = 1; }, NoChange, false},
        // 16. Department.
        {"department exact",
         [](CallFilter& f, auto&) { f.departmentOn = 1; CopyAnsi(f.department, "Sales"); },
         AsAnn, true},
        {"department prefix",
         [](CallFilter& f, auto&) {
             f.departmentOn = 1;
             f.departmentExact = 0;
             CopyAnsi(f.department, "Sa");
         },
         AsAnn, true},
        {"empty department exact finds employees without one",
         [](CallFilter& f, auto&) { f.departmentOn = 1; },
         [](CallRecord& c, const CUserData& ud) { c.department = DepartmentIndex(ud, ""); },
         true},
        {"department needed",
         [](CallFilter& f, auto&) { f.departmentOn = 1; f.departmentExact = 0; }, NoChange,
         false},
        // 17. Extension ranges.
        {"extension ranges with count 0 reject",
         [](CallFilter& f, auto&) { f.extensionRangesOn = 1; }, NoChange, false},
        {"extension open lower bound",
         [](CallFilter& f, auto&) { SetRanges(f, true, {{-1, 100}}); }, NoChange, true},
        {"extension open lower bound, above",
         [](CallFilter& f, auto&) { SetRanges(f, true, {{-1, 99}}); }, NoChange, false},
        {"extension open upper bound",
         [](CallFilter& f, auto&) { SetRanges(f, true, {{100, -1}}); }, NoChange, true},
        {"extension in the second range",
         [](CallFilter& f, auto&) { SetRanges(f, true, {{1, 5}, {90, 110}}); }, NoChange, true},
        {"extension in a range beyond the count",
         [](CallFilter& f, auto&) {
             // A count of 1 limits the test to the first pair, 1 to 5, so extension 100 in the
             // second pair, 90 to 110, no longer counts.
             SetRanges(f, true, {{1, 5}, {90, 110}});
             f.extensionRangeCount = 1;
         },
         NoChange, false},
        {"no extension lies in no range",
         [](CallFilter& f, auto&) { SetRanges(f, true, {{300, -1}, {-1, -1}}); },
         [](CallRecord& c, auto&) { c.extension = kNoExtension; }, false},
        {"negative range count rejects",
         [](CallFilter& f, auto&) {
             // A negative count gives no usable range and rejects like count 0, even though the
             // single pair {-1, -1} is open at both ends.
             SetRanges(f, true, {{-1, -1}});
             f.extensionRangeCount = -3;
         },
         NoChange, false},
        // 18. Carrier.
        {"carrier equal", [](CallFilter& f, auto&) { f.carrierOn = 1; f.carrier = 0; },
         NoChange, true},
        {"carrier different", [](CallFilter& f, auto&) { f.carrierOn = 1; f.carrier = 2; },
         NoChange, false},
        // 19, 20. Trunk group and trunk ranges.
        {"trunk group exact",
         [](CallFilter& f, auto&) { f.trunkGroupOn = 1; CopyAnsi(f.trunkGroup, "Main"); },
         [](CallRecord& c, const CUserData& ud) { c.trunkIndex = ud.FindTrunk(3); }, false},
        {"trunk group prefix",
         [](CallFilter& f, auto&) {
             // Trunk 3's group is Mainline. Exact rejects "Main", and prefix passes it.
             f.trunkGroupOn = 1;
             f.trunkGroupExact = 0;
             CopyAnsi(f.trunkGroup, "Main");
         },
         [](CallRecord& c, const CUserData& ud) { c.trunkIndex = ud.FindTrunk(3); }, true},
        {"trunk group needs a trunk record",
         [](CallFilter& f, auto&) { f.trunkGroupOn = 1; f.trunkGroupExact = 0; }, NoChange,
         false},
        {"trunk group decides over trunk ranges",
         [](CallFilter& f, auto&) {
             // Trunk 1's group Main matches. The call passes although trunk 1 lies outside the
             // range 5 to 6, so the group result decides and the ranges are not tested.
             f.trunkGroupOn = 1;
             CopyAnsi(f.trunkGroup, "Main");
             SetRanges(f, false, {{5, 6}});
         },
         [](CallRecord& c, const CUserData& ud) { c.trunkIndex = ud.FindTrunk(1); }, true},
        {"trunk range holds the trunk",
         [](CallFilter& f, auto&) { SetRanges(f, false, {{1, 1}}); }, NoChange, true},
        {"trunk range misses the trunk",
         [](CallFilter& f, auto&) { SetRanges(f, false, {{2, 3}}); }, NoChange, false},
        // Order: an earlier failing step decides even when a later one would pass.
        {"all steps pass together",
         [](CallFilter& f, auto&) {
             // Several tests are on at once, and all of them hold for the plain call as the Sales
             // Ann. The carrier is left at the default filter's value, which the "carrier equal"
             // case shows matches the call.
             f.employeeOn = 1;
             CopyAnsi(f.employee, "Ann");
             CopyAnsi(f.department, "Sales");
             f.dialedOn = 1;
             CopyAnsi(f.dialedPattern, "5551234");
             f.carrierOn = 1;
             SetRanges(f, false, {{1, 1}});
         },
         AsAnn, true},
    };
    return cases;
}

class MatchCallCases : public ::testing::Test {
protected:
    // Each test gets its own copy of the office data.
    CUserData ud = test::OfficeData();
};

TEST_F(MatchCallCases, EveryStepOnReferenceAndPreparedMatcher)
{
    // Each row is checked four ways: MatchCall and FilterMatcher::Matches must both give the
    // expected result, and with invert set, IsCallVisible and Visible must both give its negation.
    for (const MatchCase& c : Cases()) {
        CallFilter filter = DefaultFilter();
        c.setFilter(filter, ud);
        CallRecord call = PlainCall();
        c.setCall(call, ud);
        EXPECT_EQ(c.matches, MatchCall(filter, call, ud)) << c.name;
        // Built only after setFilter has run, so it is prepared from the finished filter. A
        // separate one is built for the inverted filter below.
        const FilterMatcher matcher(filter, ud);
        EXPECT_EQ(c.matches, matcher.Matches(call)) << c.name;

        // Inverted, the same filter shows exactly the calls it rejected.
        filter.invert = 1;
        // Invert flips visibility even in rows whose change turns no test on, such as an unused
        // date bound, as the next test shows.
        EXPECT_EQ(!c.matches, IsCallVisible(filter, call, ud)) << c.name;
        EXPECT_EQ(!c.matches, FilterMatcher(filter, ud).Visible(call)) << c.name;
    }
}

TEST_F(MatchCallCases, InactiveFilterShowsEveryCallAndIgnoresNothingElse)
{
    CallFilter filter = DefaultFilter();
    filter.dateFrom = At(2030, 1, 1, 0, 0);  // bound set, test off
    CallRecord call = PlainCall();
    call.callType = 5;
    // An inactive filter shows the call regardless of its type or the unused date bound.
    EXPECT_TRUE(IsCallVisible(filter, call, ud));
    EXPECT_FALSE(FilterMatcher(filter, ud).Active());

    // Invert alone makes the filter active and hides everything.
    filter.invert = 1;
    EXPECT_FALSE(IsCallVisible(filter, call, ud));
    EXPECT_FALSE(FilterMatcher(filter, ud).Visible(call));
}

TEST_F(MatchCallCases, ManyContactsIndexTheContactRecords)
{
    test::UDBuilder b;
    // 2001 contacts, numbers 100000 to 102000, named Name 0 to Name 2000.
    for (int i = 0; i < 2001; ++i)
        b.Contact(QString::number(100000 + i).toLatin1().constData(),
                  QStringLiteral("Name %1").arg(i).toLatin1().constData());
    const CUserData big = b.Build();
    // ContactNames is empty for this set, so a match has to read the name through the contact
    // index into the records.
    ASSERT_TRUE(big.ContactNames().empty());

    CallFilter filter = DefaultFilter();
    filter.contactOn = 1;
    CopyAnsi(filter.contact, "Name 2000");
    CallRecord call = PlainCall();
    call.contact = big.FindContact("102000");
    // The linked contact must lie at index 2000 or beyond, past the first two thousand records.
    ASSERT_GE(call.contact, 2000);
    EXPECT_TRUE(MatchCall(filter, call, big));
    EXPECT_TRUE(FilterMatcher(filter, big).Matches(call));
}

// Texts read from a file may lack their terminator; nothing may read past the field.
TEST_F(MatchCallCases, UnterminatedFieldsStayInsideTheirArrays)
{
    // The account code and dialed pattern of the filter, and the call's account code, are filled
    // to their full size with no terminator. An extension range count of 1000 is set without
    // writing any bounds.
    CallFilter filter = DefaultFilter();
    filter.accountCodeOn = 1;
    std::memset(filter.accountCode, '1', sizeof filter.accountCode);
    filter.dialedOn = 1;
    std::memset(filter.dialedPattern, '5', sizeof filter.dialedPattern);
    filter.extensionRangesOn = 1;
    filter.extensionRangeCount = 1000;
    CallRecord call = PlainCall();
    std::memset(call.accountCode, '1', sizeof call.accountCode);
    // Both matchers must reject the call from these fields alone.
    EXPECT_FALSE(MatchCall(filter, call, ud));
    EXPECT_FALSE(FilterMatcher(filter, ud).Matches(call));
}

}  // namespace
}  // namespace korvel
