// Quick filters: the fields each one sets, when each one is enabled, and that the call they
// were taken from passes the narrowed filter.
#include "core/filter/filter_matcher.h"
#include "core/filter/quick_filters.h"
#include "core/resources/command_ids.h"
#include "filter_fixture.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using test::DefaultFilter;
using test::DepartmentIndex;
using test::PlainCall;
using test::ProjectIndex;
using test::UserIndex;

// Gives each test its own office data. RichCall fills every field that some quick filter reads.
class QuickFilters : public ::testing::Test {
protected:
    // Ann (Sales) calling Acme Corp in Berlin on project Apollo.
    CallRecord RichCall() const
    {
        CallRecord c = PlainCall();
        c.employee = UserIndex(ud, "Ann", "Sales");
        c.department = DepartmentIndex(ud, "Sales");
        c.trunkIndex = ud.FindTrunk(1);
        c.destination = ud.FindDestination("4930");
        c.contact = ud.FindContact("5551234");
        c.project = ProjectIndex(ud, "Apollo");
        c.isLocal = 0;
        c.callType = 2;
        // The dialed number contains separators. The dialed-number quick filter stores it as
        // "004930555", with the separators dropped.
        CopyAnsi(c.dialedNumber, "0049-30-555");
        CopyAnsi(c.accountCode, "900");
        return c;
    }

    // f is taken by value, so the caller's filter stays untouched. If the filter fails to apply,
    // the failure is recorded but f is returned anyway.
    CallFilter Apply(int id, const CallRecord& call, CallFilter f = DefaultFilter()) const
    {
        EXPECT_TRUE(ApplyQuickFilter(id, f, call, ud)) << id;
        return f;
    }

    CUserData ud = test::OfficeData();
};

TEST_F(QuickFilters, EnabledOnlyWithWhatTheyNeed)
{
    const CallRecord rich = RichCall();
    CallRecord bare = PlainCall();  // local, nothing known
    // Runs every command id from the extension filter to the project filter inclusive. With no
    // call at all, each of them is disabled.
    for (int id = kCmdQuickFilterExtension; id <= kCmdQuickFilterProject; ++id) {
        EXPECT_FALSE(IsQuickFilterEnabled(id, nullptr, ud)) << id;
        EXPECT_TRUE(IsQuickFilterEnabled(id, &rich, ud)) << id;
    }
    struct Expectation {
        int id;
        bool enabled;
    };
    // A bare call enables only the quick filters whose fields every call carries: extension,
    // trunk, account code, dialed number and date.
    const Expectation onBare[] = {
        {kCmdQuickFilterExtension, true},    {kCmdQuickFilterTrunk, true},
        {kCmdQuickFilterAccCode, true},      {kCmdQuickFilterEmployee, false},
        {kCmdQuickFilterDepartment, false},  {kCmdQuickFilterDialedNumber, true},
        {kCmdQuickFilterDestination, false}, {kCmdQuickFilterCountry, false},
        {kCmdQuickFilterContact, false},     {kCmdQuickFilterDate, true},
        {kCmdQuickFilterProject, false},
    };
    for (const Expectation& e : onBare)
        EXPECT_EQ(e.enabled, IsQuickFilterEnabled(e.id, &bare, ud)) << e.id;

    // Making the call non-local turns the destination filter on even though the destination is
    // unknown. The country filter stays off.
    bare.isLocal = 0;  // unknown destination of a non-local call
    EXPECT_TRUE(IsQuickFilterEnabled(kCmdQuickFilterDestination, &bare, ud));
    EXPECT_FALSE(IsQuickFilterEnabled(kCmdQuickFilterCountry, &bare, ud));
    // A party name alone is enough to enable the contact filter.
    CopyAnsi(bare.partyName, "Smith");
    EXPECT_TRUE(IsQuickFilterEnabled(kCmdQuickFilterContact, &bare, ud));
    bare.extension = kNoExtension;
    EXPECT_FALSE(IsQuickFilterEnabled(kCmdQuickFilterExtension, &bare, ud));
    // An employee index past the end of the user list disables the employee filter.
    bare.employee = 99;  // stale index
    EXPECT_FALSE(IsQuickFilterEnabled(kCmdQuickFilterEmployee, &bare, ud));
    // An id outside the quick filters is disabled even for the rich call.
    EXPECT_FALSE(IsQuickFilterEnabled(10021, &rich, ud));

    CallFilter f = DefaultFilter();
    const CallFilter before = f;
    // When a quick filter cannot apply, it returns false and leaves the filter unchanged byte for
    // byte.
    EXPECT_FALSE(ApplyQuickFilter(kCmdQuickFilterProject, f, bare, ud));
    EXPECT_EQ(0, std::memcmp(&before, &f, sizeof f));
}

TEST_F(QuickFilters, SetTheirFieldsAndSwitchOffTheirRivals)
{
    const CallRecord call = RichCall();
    CallFilter start = DefaultFilter();
    // Every rival switch starts on, so each application shows which switches it turns off and
    // which it keeps.
    start.employeeOn = start.departmentOn = start.extensionRangesOn = start.accountCodeOn = 1;
    start.trunkGroupOn = start.destinationOn = start.contactOn = start.dialedOn = 1;
    start.unknownNumbers = 1;
    start.invert = 1;  // not named by any quick filter: kept

    // The call's extension, 100 here, becomes a single range 100–100.
    CallFilter f = Apply(kCmdQuickFilterExtension, call, start);
    EXPECT_TRUE(f.extensionRangesOn && f.extensionRangeCount == 1);
    EXPECT_EQ(100, int32_t{f.extensionLower[0]});
    EXPECT_EQ(100, int32_t{f.extensionUpper[0]});
    EXPECT_FALSE(f.employeeOn || f.departmentOn);
    EXPECT_TRUE(f.accountCodeOn && f.invert);

    // The trunk filter switches the trunk group off and narrows to the single trunk range 1–1.
    f = Apply(kCmdQuickFilterTrunk, call, start);
    EXPECT_EQ(0, int32_t{f.trunkGroupOn});
    EXPECT_TRUE(f.trunkRangesOn && f.trunkRangeCount == 1 && f.trunkLower[0] == 1 &&
                f.trunkUpper[0] == 1);

    f = Apply(kCmdQuickFilterAccCode, call, start);
    EXPECT_FALSE(f.employeeOn || f.departmentOn);
    EXPECT_TRUE(f.accountCodeOn != 0);
    EXPECT_STREQ("900", f.accountCode);

    // The employee filter fills in the department text as well as the name.
    f = Apply(kCmdQuickFilterEmployee, call, start);
    EXPECT_TRUE(f.employeeOn != 0);
    EXPECT_FALSE(f.departmentOn || f.extensionRangesOn || f.accountCodeOn);
    EXPECT_STREQ("Ann", f.employee);
    EXPECT_STREQ("Sales", f.department);

    // Exact matching is cleared before each of these filters, to show that the quick filter turns
    // it back on.
    start.departmentExact = 0;
    f = Apply(kCmdQuickFilterDepartment, call, start);
    EXPECT_TRUE(f.departmentOn && f.departmentExact);
    EXPECT_FALSE(f.employeeOn || f.extensionRangesOn || f.accountCodeOn);
    EXPECT_STREQ("Sales", f.department);

    start.dialedExact = 0;
    f = Apply(kCmdQuickFilterDialedNumber, call, start);
    EXPECT_FALSE(f.destinationOn || f.contactOn);
    EXPECT_TRUE(f.dialedOn && f.dialedExact);
    EXPECT_STREQ("004930555", f.dialedPattern);

    f = Apply(kCmdQuickFilterDestination, call, start);
    EXPECT_TRUE(f.destinationOn != 0);
    EXPECT_FALSE(f.unknownDestinations || f.contactOn || f.dialedOn);
    EXPECT_STREQ("Germany - Berlin", f.destination);

    // The country filter keeps only "Germany" from the destination "Germany - Berlin".
    f = Apply(kCmdQuickFilterCountry, call, start);
    EXPECT_TRUE(f.destinationOn != 0);
    EXPECT_FALSE(f.unknownDestinations || f.contactOn || f.dialedOn);
    EXPECT_STREQ("Germany", f.destination);

    start.contactExact = 0;
    f = Apply(kCmdQuickFilterContact, call, start);
    EXPECT_TRUE(f.contactOn && f.contactExact);
    EXPECT_FALSE(f.unknownNumbers || f.destinationOn || f.dialedOn);
    EXPECT_STREQ("Acme Corp", f.contact);

    // The date filter covers the call's whole day, 15 here, from 00:00 to 23:59.
    f = Apply(kCmdQuickFilterDate, call, start);
    EXPECT_TRUE(f.dateFromOn && f.dateToOn);
    EXPECT_EQ(2024, f.dateFrom.date.year);
    EXPECT_EQ(15, f.dateTo.date.day);
    EXPECT_EQ(0, f.dateFrom.hour);
    EXPECT_EQ(0, f.dateFrom.minute);
    EXPECT_EQ(23, f.dateTo.hour);
    EXPECT_EQ(59, f.dateTo.minute);

    start.projectExact = 0;
    f = Apply(kCmdQuickFilterProject, call, start);
    EXPECT_TRUE(f.projectOn && f.projectExact);
    EXPECT_STREQ("Apollo", f.project);
}

// With nothing known, the destination filter selects unknown destinations and the contact filter
// uses the call's party name.
TEST_F(QuickFilters, UnknownDestinationAndCallerText)
{
    CallRecord call = PlainCall();
    call.isLocal = 0;
    CopyAnsi(call.partyName, "Smith J");
    CallFilter f = Apply(kCmdQuickFilterDestination, call);
    EXPECT_TRUE(f.destinationOn && f.unknownDestinations);

    f = Apply(kCmdQuickFilterContact, call);
    EXPECT_STREQ("Smith J", f.contact);
}

// An employee with an empty department and a department index of -1 still gives a department
// filter. That filter has empty text, and it passes a call that carries the index of the empty
// department.
TEST_F(QuickFilters, DepartmentOfAnEmployeeWithoutDepartmentIndex)
{
    CallRecord call = RichCall();
    call.employee = UserIndex(ud, "Carl", "");
    call.department = -1;
    const CallFilter f = Apply(kCmdQuickFilterDepartment, call);
    EXPECT_STREQ("", f.department);
    call.department = DepartmentIndex(ud, "");
    EXPECT_TRUE(FilterMatcher(f, ud).Visible(call));
}

// Every enabled quick filter, taken from a call, keeps that call visible.
TEST_F(QuickFilters, TheSourceCallStaysVisible)
{
    // The four source calls are the rich call, a bare call, one with only a party name, and one
    // that differs in employee, department, trunk and destination. Its destination "49" is a
    // country-level entry.
    CallRecord party = PlainCall();
    party.isLocal = 0;
    CopyAnsi(party.partyName, "Smith J");
    CallRecord other = RichCall();
    other.employee = UserIndex(ud, "Ann", "Support");
    other.department = DepartmentIndex(ud, "Support");
    other.trunkIndex = ud.FindTrunk(3);
    other.trunk = 3;
    other.destination = ud.FindDestination("49");
    for (const CallRecord& call : {RichCall(), PlainCall(), party, other}) {
        for (int id = kCmdQuickFilterExtension; id <= kCmdQuickFilterProject; ++id) {
            CallFilter f = DefaultFilter();
            // Quick filters that do not apply to this call are skipped.
            if (!ApplyQuickFilter(id, f, call, ud))
                continue;
            EXPECT_TRUE(FilterMatcher(f, ud).Visible(call)) << id;
        }
    }
}

// The overview charts' filters keep exactly the calls of their bar, on top of the filter in force.
TEST_F(QuickFilters, ChartFiltersKeepTheirBarOnly)
{
    CallRecord call = RichCall();
    CallFilter f = DefaultFilter();
    f.outgoing = 0;  // not named by the chart filters: kept
    // The cases show the hour range is inclusive: 9:00 and 11:59 pass, while 8:59 and 12:00 do
    // not.
    NarrowToHours(f, 9, 11);
    NarrowToCallType(f, 4);
    EXPECT_EQ(0, int32_t{f.outgoing});
    const FilterMatcher incoming(f, ud);
    // Direction 1 stays visible with outgoing switched off, as the cases that expect the call to
    // pass require.
    call.direction = 1;
    struct Case {
        int hour;
        int minute;
        int type;
        bool visible;
    };
    const Case cases[] = {{9, 0, 4, true},   {11, 59, 4, true}, {8, 59, 4, false},
                          {12, 0, 4, false}, {10, 0, 3, false}, {10, 0, 0, false},
                          {10, 0, 2, false}, {10, 0, 6, false}};
    for (const Case& c : cases) {
        call.start.hour = static_cast<uint8_t>(c.hour);
        call.start.minute = static_cast<uint8_t>(c.minute);
        call.callType = c.type;
        EXPECT_EQ(c.visible, incoming.Visible(call)) << c.hour << ":" << c.minute << " " << c.type;
    }

    CallFilter d = DefaultFilter();
    d.employeeOn = d.extensionRangesOn = d.accountCodeOn = 1;
    // The department chart filter switches off employee, extension-range and account-code
    // filtering, as the department quick filter does.
    NarrowToDepartment(d, "Support");
    EXPECT_TRUE(d.departmentOn && d.departmentExact);
    EXPECT_FALSE(d.employeeOn || d.extensionRangesOn || d.accountCodeOn);
    EXPECT_STREQ("Support", d.department);
}

}  // namespace
}  // namespace korvel
