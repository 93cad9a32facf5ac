// Classification: who, which trunk and carrier, which prefix, type, destination and the
// dialed number as shown.
#include "core/rating/call_rater.h"

#include "rater_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace korvel {
namespace {

using test::Block;
using test::MakeCall;
using test::Period;
using test::UDBuilder;

constexpr uint32_t kNoOne = 999;  // an extension no employee has

// Builds the office data shared by the classification tests. Carrier 0 and carrier 1 each have
// their own prefix set, and the "0" prefix carries country code 49 on carrier 0 but 33 on carrier
// 1. Trunk 3 names a carrier that does not exist. The flag only sets linkAccToProjects, so the two
// datasets differ in that field alone.
CUserData OfficeData(bool linkAccountCodes = false)
{
    UDBuilder b;
    b.User(100, "11", "Ann", "Sales")
        .User(200, "", "Bob", "")
        .User(300, "33", "Cid", "Admin", 50)
        .Project("11", "Apollo")
        .Project("77", "Zeus")
        .Trunk(1, 0, "Main")
        .Trunk(2, 1, "Second")
        .Trunk(3, 7, "Broken")  // names a carrier that does not exist
        .Prefix(0, "", 0)
        .Prefix(0, "0", 1, "49")
        .Prefix(0, "00", 2)
        .Prefix(0, "05", 0)
        .Prefix(0, "0800", 3, "", 0, kPrefixFree)
        .Prefix(0, "0180", 4, "", 0, kPrefixTreatAsLocal)
        .Prefix(0, "010*00", 2, "", 3)  // call-by-call: rated on carrier index 2
        .Prefix(0, "9", 5, "", 9)       // a carrier change to nowhere
        .Prefix(1, "00", 2)
        .Prefix(1, "0", 1, "33")
        .Destination("49", "Germany", "")
        .Destination("4930", "Germany", "Berlin")
        .Destination("49301111", "Germany", "Berlin Mitte")
        .Destination("493011112", "Germany", "Never tried")
        .Destination("44", "United Kingdom", "")
        .Destination("4420", "United Kingdom", "London")
        .Contact("0301234567", "Office Berlin")
        .Contact("555*234", "Pizza");
    CUserData& d = b.Data();
    d.header.linkAccToProjects = linkAccountCodes ? 1 : 0;
    // Carrier 0 charges 0.1 per minute locally and 0.05 per minute for incoming calls, so a 60 s
    // call costs 0.1 or 0.05.
    d.carriers[0].localRate = Block({Period(0.1)});
    d.carriers[0].incomingRate = Block({Period(0.05)});
    // Thirty seconds of grace for call type 2 on carrier 2. The call-by-call case is a 60 s call,
    // so 30 s are left at 5.0 a minute, which gives 2.5.
    d.carriers[2].grace[2] = 30;
    for (UDDestination& dest : d.destinations) {
        const std::string code = dest.code;
        // The country-level "49" costs 2.0 on carrier 0 while the city codes cost 1.0, so the cost
        // shows which destination level matched.
        dest.rate[0] = Block({Period(code == "49" ? 2.0 : 1.0)});
        dest.rate[1] = Block({Period(3.0)});
        dest.rate[2] = Block({Period(5.0)});
    }
    return b.Build();
}

// A negative index maps to the empty string, so the case tables can write "" for no destination.
std::string DestinationCode(const CUserData& ud, int destination)
{
    return destination < 0 ? std::string() : std::string(ud.destinations[destination].code);
}

// The captureless lambdas in the tests convert to this function pointer and change a
// default-constructed RatingOptions.
RatingOptions Options(void (*change)(RatingOptions&) = nullptr)
{
    RatingOptions o;
    if (change)
        change(o);
    return o;
}

// A row is one 60 s call: trunk, number, direction and options go in, and the shown number,
// carrier, call type, flags, destination and cost are expected to come out.
struct ClassifyCase {
    const char* what;
    uint32_t trunk;
    const char* number;
    uint32_t direction;
    RatingOptions options;
    const char* dialed;
    int carrier;
    int callType;
    uint32_t isLocal;
    uint32_t isFree;
    const char* destination;  // code, "" none
    double cost;              // 60 s
};

TEST(ClassifyCall, PrefixTypeCarrierDestinationAndDashes)
{
    const RatingOptions standard = Options();
    const RatingOptions noTollDash = Options([](RatingOptions& o) { o.dashToll = false; });
    const RatingOptions noCodeDash = Options([](RatingOptions& o) { o.dashCode = false; });
    const RatingOptions localDash = Options([](RatingOptions& o) { o.dashLocal = true; });
    const RatingOptions usa = Options([](RatingOptions& o) { o.usaFormat = true; });
    const RatingOptions incomingRated = Options([](RatingOptions& o) { o.incomingLocal = false; });

    // Worked rows: "0049301234567" takes the longer prefix "00" over "0". "0301234567" under "0"
    // is looked up with code 49 in front, which finds 4930. On trunk 2 (carrier 1) the "0" prefix
    // adds 33, so no destination matches, the cost is 0.0 and only the prefix dash appears. "01"
    // is prefix "0" plus one digit, so it gets no dash, yet it still rates as country 49 at 2.0.
    // Incoming calls keep the incoming rate of 0.05 even when they are classified.
    const ClassifyCase cases[] = {
        {"00 beats 0", 1, "0049301234567", kOutgoing, standard, "00-4930-1234567", 0, 2, 0, 0,
         "4930", 1.0},
        {"0 with its international code", 1, "0301234567", kOutgoing, standard, "0-30-1234567", 0,
         1, 0, 0, "4930", 1.0},
        {"toll dash off", 1, "0049301234567", kOutgoing, noTollDash, "004930-1234567", 0, 2, 0, 0,
         "4930", 1.0},
        {"code dash off", 1, "0049301234567", kOutgoing, noCodeDash, "00-49301234567", 0, 2, 0, 0,
         "4930", 1.0},
        {"empty prefix: local fallback, no dash", 1, "5551234", kOutgoing, standard, "5551234", 0,
         0, 1, 0, "", 0.1},
        {"local prefix, local dash off", 1, "05551234", kOutgoing, standard, "05551234", 0, 0, 1, 0,
         "", 0.1},
        {"local prefix, local dash on", 1, "05551234", kOutgoing, localDash, "05-551234", 0, 0, 1,
         0, "", 0.1},
        {"free calls", 1, "08001234567", kOutgoing, standard, "0800-1234567", 0, 3, 0, 1, "", 0.0},
        {"treat as local", 1, "01801234567", kOutgoing, standard, "01801234567", 0, 4, 1, 0, "",
         0.1},
        {"prefix and one digit: no dash", 1, "01", kOutgoing, standard, "01", 0, 1, 0, 0, "49",
         2.0},
        {"prefix and two digits", 1, "012", kOutgoing, standard, "0-12", 0, 1, 0, 0, "49", 2.0},
        {"never the last digit; code up to the end gets no dash", 1, "00493011112", kOutgoing,
         standard, "00-493011112", 0, 2, 0, 0, "49301111", 1.0},
        {"carrier change: target's rates and grace", 1, "0109004420712345", kOutgoing, standard,
         "010900-4420-712345", 2, 2, 0, 0, "4420", 2.5},
        {"second trunk uses carrier 1's prefixes", 2, "0049301234567", kOutgoing, standard,
         "00-4930-1234567", 1, 2, 0, 0, "4930", 3.0},
        {"carrier 1's 0 has another code", 2, "0301234567", kOutgoing, standard, "0-301234567", 1,
         1, 0, 0, "", 0.0},
        {"unknown trunk: carrier 0", 42, "0049301234567", kOutgoing, standard, "00-4930-1234567", 0,
         2, 0, 0, "4930", 1.0},
        {"trunk naming no valid carrier: carrier 0", 3, "0049301234567", kOutgoing, standard,
         "00-4930-1234567", 0, 2, 0, 0, "4930", 1.0},
        {"carrier change to nowhere keeps the carrier", 1, "9123", kOutgoing, standard, "9-123", 0,
         5, 0, 0, "", 0.0},
        {"incoming as local", 1, "0049301234567", kIncoming, standard, "0049301234567", 0, 0, 0, 0,
         "", 0.05},
        {"incoming classified, still the incoming rate", 1, "0049301234567", kIncoming,
         incomingRated, "00-4930-1234567", 0, 2, 0, 0, "4930", 0.05},
        {"USA format", 1, "12125551234", kOutgoing, usa, "1-212-5551234", 0, 0, 1, 0, "", 0.1},
        {"USA format needs 11 characters", 1, "1212555123", kOutgoing, usa, "1212555123", 0, 0, 1,
         0, "", 0.1},
        {"USA format applies to incoming calls too", 1, "12125551234", kIncoming, usa,
         "1-212-5551234", 0, 0, 0, 0, "", 0.05},
        {"empty number", 1, "", kOutgoing, standard, "", 0, 0, 1, 0, "", 0.1},
    };

    const CUserData ud = OfficeData();
    const CallRater rater(ud);
    for (const ClassifyCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The extension kNoOne finds no employee, so no employee modifier changes the expected
        // cost.
        CallRecord call = MakeCall(c.trunk, kNoOne, c.number, "", c.direction);
        rater.ClassifyCall(call, c.options);
        // Dashes appear only in the shown form. The stored dialedNumber must never contain one,
        // which the next line checks.
        EXPECT_EQ(c.dialed, test::ShownNumber(call));
        EXPECT_EQ(nullptr, std::strchr(call.dialedNumber, '-'));
        EXPECT_EQ(c.carrier, call.carrier);
        EXPECT_EQ(c.callType, call.callType);
        EXPECT_EQ(c.isLocal, call.isLocal);
        EXPECT_EQ(c.isFree, call.isFree);
        EXPECT_EQ(c.destination, DestinationCode(ud, call.destination));
        EXPECT_DOUBLE_EQ(c.cost, call.cost);
    }
}

// Checks that trunkIndex is a position in ud.trunks whose record holds the call's trunk number,
// and that it is -1 for a trunk that is not listed.
TEST(ClassifyCall, TrunkIndexPointsAtTheTrunkRecord)
{
    const CUserData ud = OfficeData();
    const CallRater rater(ud);
    for (const uint32_t trunk : {1u, 2u, 3u}) {
        CallRecord call = MakeCall(trunk, kNoOne, "123");
        rater.ClassifyCall(call, RatingOptions());
        // ASSERT stops the test before a negative index could be used to read ud.trunks.
        ASSERT_GE(call.trunkIndex, 0);
        EXPECT_EQ(trunk, ud.trunks[call.trunkIndex].trunk);
    }
    CallRecord call = MakeCall(42, kNoOne, "123");
    rater.ClassifyCall(call, RatingOptions());
    // Trunk 42 has no record, yet the first test shows such a call is still rated on carrier 0.
    EXPECT_EQ(-1, call.trunkIndex);
}

// For department, nullptr means no department index is expected, while "" means an index was found
// whose name is empty (Bob's).
struct WhoCase {
    bool link;
    uint32_t extension;
    const char* accountCode;
    const char* employee;    // name, "" none
    const char* department;  // name, nullptr none
    const char* project;     // name, "" none
};

TEST(ClassifyCall, EmployeeDepartmentAndProject)
{
    // Without linking, the account code picks the employee first and the extension is the
    // fallback. With linking, "11" and "77" name projects and the employee still comes from the
    // extension. "33" is not a project, so the linked call finds Cid by extension and has no
    // project.
    const WhoCase cases[] = {
        {false, 200, "11", "Ann", "Sales", ""},  // the account code wins over the extension
        {false, 200, "99", "Bob", "", ""},       // unknown code: found by extension
        {false, 100, "", "Ann", "Sales", ""},
        {false, kNoOne, "", "", nullptr, ""},
        {false, kNoOne, "33", "Cid", "Admin", ""},
        {true, 200, "11", "Bob", "", "Apollo"},  // linked: the code names a project only
        {true, 300, "77", "Cid", "Admin", "Zeus"},
        {true, 300, "33", "Cid", "Admin", ""},
        {true, kNoOne, "11", "", nullptr, "Apollo"},
    };
    // Both datasets differ only in linkAccToProjects, so any difference between the rows comes
    // from that flag.
    const CUserData off = OfficeData(false);
    const CUserData on = OfficeData(true);
    const CallRater raterOff(off);
    const CallRater raterOn(on);
    for (const WhoCase& c : cases) {
        SCOPED_TRACE(std::string(c.link ? "linked " : "") + std::to_string(c.extension) + "/" +
                     c.accountCode);
        const CUserData& ud = c.link ? on : off;
        CallRecord call = MakeCall(1, c.extension, "5551234", c.accountCode);
        (c.link ? raterOn : raterOff).ClassifyCall(call, RatingOptions());
        EXPECT_EQ(c.employee, std::string(call.employee < 0 ? "" : ud.users[call.employee].name));
        if (c.department) {
            ASSERT_GE(call.department, 0);
            EXPECT_STREQ(c.department, ud.Departments()[call.department].text);
        } else {
            EXPECT_EQ(-1, call.department);
        }
        EXPECT_EQ(c.project,
                  std::string(call.project < 0 ? "" : ud.ProjectNames()[call.project].text));
    }
}

// Cid is the employee with modifier 50 in OfficeData. The local rate is 0.1 for 60 s, and 50% of
// 0.1 gives the expected 0.05.
TEST(ClassifyCall, EmployeeModifierAppliesToTheFoundEmployee)
{
    const CUserData ud = OfficeData();
    const CallRater rater(ud);
    CallRecord call = MakeCall(1, 300, "5551234");
    rater.ClassifyCall(call, RatingOptions());
    EXPECT_DOUBLE_EQ(0.05, call.cost);  // Cid pays half
}

// The contact must match the raw digits even though the shown form is dashed. The wildcard
// "555*234" matches 5559234 but not 5559235, which ends in a different digit.
TEST(ClassifyCall, ContactIsFoundOnTheNumberBeforeDashes)
{
    const CUserData ud = OfficeData();
    const CallRater rater(ud);
    CallRecord call = MakeCall(1, kNoOne, "0301234567");
    rater.ClassifyCall(call, RatingOptions());
    ASSERT_EQ("0-30-1234567", test::ShownNumber(call));
    EXPECT_STREQ("Office Berlin", ud.ContactName(call.contact));

    CallRecord wild = MakeCall(1, kNoOne, "5559234");
    rater.ClassifyCall(wild, RatingOptions());
    EXPECT_STREQ("Pizza", ud.ContactName(wild.contact));

    CallRecord none = MakeCall(1, kNoOne, "5559235");
    rater.ClassifyCall(none, RatingOptions());
    EXPECT_EQ(-1, none.contact);
}

// The 30-digit number fills the 31-character limit on the shown number. Only the toll-prefix dash
// fits, the code dash is dropped, and no digit is lost.
TEST(ClassifyCall, FullLengthNumberKeepsItsDigitsWhenDashesDoNotFit)
{
    // 30 digits want two dashes; only the first fits into 31 characters.
    const char* number = "004930123456789012345678901234";
    const CUserData ud = OfficeData();
    const CallRater rater(ud);
    CallFileRecord file{};
    CallRecord call = MakeCall(1, kNoOne, number);
    rater.ClassifyCall(call, RatingOptions());
    EXPECT_EQ("00-4930123456789012345678901234", test::ShownNumber(call));
    // The stored number keeps all 30 digits, with no dash.
    EXPECT_STREQ(number, call.dialedNumber);
    EXPECT_EQ("4930", DestinationCode(ud, call.destination));

    // A round trip through the file record must keep the full-length number.
    EncodeCallRecord(call, file);
    CallRecord again{};
    DecodeCallRecord(file, again);
    EXPECT_STREQ(number, again.dialedNumber);
}

TEST(ClassifyCall, PrefixIndexFollowsRebuild)
{
    CUserData ud = OfficeData();
    CallRater rater(ud);
    // Adding "0049" as type 6 with code 49 makes a longer match than "00". The data is rebuilt
    // before the rater, the order this test uses.
    ud.prefixes[0].push_back(test::MakePrefix("0049", 6, "49"));
    ud.Rebuild();
    rater.Rebuild();
    CallRecord call = MakeCall(1, kNoOne, "00497111234");
    rater.ClassifyCall(call, RatingOptions());
    EXPECT_EQ(6, call.callType);
    EXPECT_EQ("0049-7111234", test::ShownNumber(call));
    // "497111234" matches no code longer than "49", because "4930" does not fit "4971".
    EXPECT_EQ("49", DestinationCode(ud, call.destination));

    // A rater whose index lags behind a shrunken set never reads past its end.
    ud.prefixes[0].resize(1);
    EXPECT_EQ(-1, rater.FindPrefix(0, "00497111234"));
}

// Checks that rating with one shared const rater on four threads gives the same records, byte for
// byte, as rating on one thread.
TEST(ClassifyCall, SeveralThreadsGiveTheSingleThreadResult)
{
    const char* const numbers[] = {"0049301234567", "0301234567",       "5551234", "08001234567",
                                   "01801234567",   "0109004420712345", "9123",    "01",
                                   "00493011112",   "12125551234",      "5559234"};
    // A fixed seed makes the 4000 calls the same on every run. Trunk 4 is unknown, the extensions
    // are 0, 100, 200 and 300, about one call in five is incoming, and the start days fall in May
    // 2003.
    std::mt19937 rng(7);
    std::vector<CallRecord> calls;
    for (int i = 0; i < 4000; ++i) {
        CallRecord call =
            MakeCall(1 + rng() % 4, 100 * (rng() % 4), numbers[rng() % 11], rng() % 2 ? "11" : "",
                     rng() % 5 == 0 ? kIncoming : kOutgoing, int32_t(rng() % 600),
                     {{2003, 5, uint8_t(1 + rng() % 28)}, uint8_t(rng() % 24), 0});
        calls.push_back(call);
    }
    const CUserData ud = OfficeData();
    const CallRater rater(ud);
    RatingOptions options;
    options.usaFormat = true;

    // Reference results come from rating a copy on this thread alone.
    std::vector<CallRecord> expected = calls;
    for (CallRecord& call : expected)
        rater.ClassifyCall(call, options);

    std::vector<CallRecord> parallel = calls;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // Every thread rates every call, each into its own slice of the result.
            std::vector<CallRecord> mine = calls;
            for (CallRecord& call : mine)
                rater.ClassifyCall(call, options);
            for (std::size_t i = t; i < mine.size(); i += 4)
                parallel[i] = mine[i];
        });
    for (std::thread& t : threads)
        t.join();
    for (std::size_t i = 0; i < calls.size(); ++i)
        ASSERT_EQ(0, std::memcmp(&expected[i], &parallel[i], sizeof(CallRecord))) << i;
}

}  // namespace
}  // namespace korvel
