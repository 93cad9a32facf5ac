// FilterMatcher must give MatchCall's answer for every filter and call, in any locale.
#include "core/filter/filter_matcher.h"
#include "core/filter/filter_text.h"
#include "core/filter/match_call.h"
#include "filter_fixture.h"
#include "support/locale_scope.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <random>
#include <string>

namespace korvel {
namespace {

using test::DefaultFilter;
using test::PlainCall;

// Every random choice in these tests comes from one seeded std::mt19937. The failure messages name
// a locale, a filter index and a call index, and these reproduce only because the seed is fixed
// and the draws always happen in the same order.
class Random {
public:
    explicit Random(uint32_t seed)
        : engine_(seed)
    {}
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
    // Chance(40) is true for the 40 draws 0..39 out of 0..99. Chance(0) is never true and
    // Chance(100) always is.
    bool Chance(int percent) { return Int(0, 99) < percent; }
    // The vector must not be empty: an empty one would ask for Int(0, -1).
    template <class T>
    const T& Pick(const std::vector<T>& items)
    {
        return items[Int(0, int(items.size()) - 1)];
    }

private:
    std::mt19937 engine_;
};

// Names of the office, their beginnings, other cases, ignorable and accented characters.
std::vector<std::string> TextPool(const CUserData& ud)
{
    std::vector<std::string> pool = {
        "",        "A",        "Acme",      "Ann",         "Sales",
        "Sa",      "Support",  "Germany",   "Germany - ",  "Germany - Berlin",
        "United",  "Apollo",   "Apollo II", "Main",        "Mainline",
        "Mo",      "Zeta",     "Smith J",   "Smi\xADth J", "Sm\x01ith J",
        "smith j", "\xC4rger", "Arger",     "\xAD",        "Acme Corp\xAD",
        "Ac"};
    // The office data's own names and departments are added so that random text fields often hit
    // real users and departments, not only misses.
    for (const UDUser& u : ud.users) {
        pool.emplace_back(u.name);
        pool.emplace_back(u.department);
    }
    return pool;
}

// Starts from DefaultFilter and redraws every field from the shared Random. Adding, removing or
// reordering a draw changes every filter and call that follows it for this seed.
CallFilter RandomFilter(Random& r, const std::vector<std::string>& texts)
{
    CallFilter f = DefaultFilter();
    auto flag = [&](int percent) { return r.Chance(percent) ? 1 : 0; };
    auto text = [&](char* dst, std::size_t n) { CopyAnsi(dst, n, r.Pick(texts).c_str()); };
    // In 40% of draws bound gives -1, and otherwise 0..120. Min and max are drawn on their own, so
    // a minimum above the maximum also occurs.
    auto bound = [&]() { return r.Chance(40) ? -1 : r.Int(0, 120); };
    // Direction and type flags are on in 90% of draws, so that most filters still let most calls
    // through.
    f.invert = flag(10);
    f.outgoing = flag(90);
    f.incoming = flag(90);
    f.local = flag(90);
    f.longDistance = flag(90);
    f.international = flag(90);
    for (std::size_t t = 0; t < std::size(f.userType); ++t)
        f.userType[t] = flag(90);
    f.cdOn = flag(15);
    // Exactly two bytes are copied and no terminator is added. The choices include blanks and zero
    // bytes.
    const char* cds[] = {"TR", "T?", "  ", "\0\0", "?R", "DS"};
    std::memcpy(f.cdPattern, cds[r.Int(0, 5)], 2);
    f.dialedOn = flag(15);
    f.dialedExact = flag(50);
    const std::vector<std::string> patterns = {"", "555", "5551234", "55*1", "1*3", "0049", "*"};
    CopyAnsi(f.dialedPattern, r.Pick(patterns).c_str());
    f.destinationOn = flag(20);
    f.unknownDestinations = flag(30);
    text(f.destination, sizeof f.destination);
    f.contactOn = flag(25);
    f.unknownNumbers = flag(20);
    f.contactExact = flag(50);
    text(f.contact, sizeof f.contact);
    f.dateFromOn = flag(15);
    // From-dates, to-dates and call starts all fall on March 14–16 of 2024, so the date bounds
    // land both before and after the calls.
    f.dateFrom = PackedDateTime{
        {2024, 3, uint8_t(r.Int(14, 16))}, uint8_t(r.Int(0, 23)), uint8_t(r.Int(0, 59))};
    f.dateToOn = flag(15);
    f.dateTo = PackedDateTime{
        {2024, 3, uint8_t(r.Int(14, 16))}, uint8_t(r.Int(0, 23)), uint8_t(r.Int(0, 59))};
    f.timeOn = flag(15);
    f.timeFrom = {uint8_t(r.Int(0, 23)), uint8_t(r.Int(0, 59))};
    f.timeTo = {uint8_t(r.Int(0, 23)), uint8_t(r.Int(0, 59))};
    f.durationOn = flag(15);
    f.minDuration = bound();
    f.maxDuration = bound();
    f.ringTimeOn = flag(15);
    // Integer division truncates toward zero, so a -1 draw becomes 0 and 120 becomes 12. Ring-time
    // bounds end up in 0..12, the same range RandomCall gives ringTime.
    f.minRingTime = bound() / 10;
    f.maxRingTime = bound() / 10;
    f.costOn = flag(15);
    // Costs run from -0.2 to 3.0 in steps of 0.1, and -1.0 is drawn in 40% of cases.
    f.minCost = r.Chance(40) ? -1.0 : r.Int(-2, 30) / 10.0;
    f.maxCost = r.Chance(40) ? -1.0 : r.Int(-2, 30) / 10.0;
    f.employeeOn = flag(20);
    text(f.employee, sizeof f.employee);
    f.departmentOn = flag(20);
    f.departmentExact = flag(50);
    text(f.department, sizeof f.department);
    f.extensionRangesOn = flag(15);
    // The count is drawn from -1 to 9, independent of kMaxFilterRanges, so a negative count is
    // among the values tried.
    f.extensionRangeCount = r.Int(-1, 9);
    for (int i = 0; i < kMaxFilterRanges; ++i) {
        // Extension bounds 95..110 cover the same span as the call extensions RandomCall draws, so
        // ranges both hit and miss.
        f.extensionLower[i] = r.Chance(20) ? -1 : r.Int(95, 110);
        f.extensionUpper[i] = r.Chance(20) ? -1 : r.Int(95, 110);
    }
    f.accountCodeOn = flag(15);
    const std::vector<std::string> codes = {"", "55", "5*", "777", "7*7", "123", "**"};
    CopyAnsi(f.accountCode, r.Pick(codes).c_str());
    f.carrierOn = flag(15);
    // Carriers from -1 to 6 include values outside the 0..5 that calls get.
    f.carrier = r.Int(-1, 6);
    f.trunkGroupOn = flag(15);
    f.trunkGroupExact = flag(50);
    text(f.trunkGroup, sizeof f.trunkGroup);
    f.trunkRangesOn = flag(15);
    f.trunkRangeCount = r.Int(-1, 9);
    for (int i = 0; i < kMaxFilterRanges; ++i) {
        f.trunkLower[i] = r.Chance(20) ? -1 : r.Int(0, 4);
        f.trunkUpper[i] = r.Chance(20) ? -1 : r.Int(0, 4);
    }
    f.projectOn = flag(15);
    f.projectExact = flag(50);
    text(f.project, sizeof f.project);
    return f;
}

CallRecord RandomCall(Random& r, const CUserData& ud, const std::vector<std::string>& texts)
{
    CallRecord c = PlainCall();
    // index gives one index below and two past the valid 0..count-1. For example, 3 users give
    // -1..4, and 3 and 4 point at no entry.
    auto index = [&](std::size_t count) { return r.Int(-1, int(count) + 1); };
    c.direction = uint32_t(r.Int(0, 2));
    c.callType = r.Int(-1, 7);
    c.start = PackedDateTime{
        {2024, 3, uint8_t(r.Int(14, 16))}, uint8_t(r.Int(0, 23)), uint8_t(r.Int(0, 59))};
    c.duration = r.Int(0, 130);
    c.ringTime = uint32_t(r.Int(0, 12));
    c.cost = r.Int(-2, 30) / 10.0;
    const char* cds[] = {"TR", "TX", "DS", "  ", "\0\0", " \0"};
    std::memcpy(c.disposition, cds[r.Int(0, 5)], 2);
    const std::vector<std::string> codes = {"", "55", "5*", "777", "123", "1234"};
    CopyAnsi(c.accountCode, r.Pick(codes).c_str());
    const std::vector<std::string> numbers = {"",    "5551234",  "555-1234", "0049-30-1",
                                              "123", "55512345", "1-2-3"};
    CopyAnsi(c.dialedNumber, r.Pick(numbers).c_str());
    CopyAnsi(c.partyName, sizeof c.partyName, r.Pick(texts).c_str(), 10);
    // Calls have no extension in 10% of draws.
    c.extension = r.Chance(10) ? kNoExtension : uint32_t(r.Int(95, 110));
    c.trunk = uint32_t(r.Int(0, 4));
    c.employee = index(ud.users.size());
    c.department = index(ud.Departments().size());
    c.trunkIndex = index(ud.trunks.size());
    c.destination = index(ud.destinations.size());
    c.contact = index(ud.ContactNames().size());
    c.project = index(ud.ProjectNames().size());
    c.carrier = r.Int(0, 5);
    c.isLocal = uint32_t(r.Int(0, 1));
    return c;
}

// Compares FilterMatcher against MatchCall and IsCallVisible over 3 locales × 300 filters × 100
// calls, which is 90,000 calls.
TEST(FilterMatcherAgreement, RandomFiltersAndCallsInSeveralLocales)
{
    const CUserData ud = test::OfficeData();
    const std::vector<std::string> texts = TextPool(ud);
    // One Random is shared by all locales, so each locale gets filters and calls that differ from
    // the other locales'.
    Random r(20240315);
    int matched = 0;
    int total = 0;
    for (const char* name : {"en_US", "de_DE", "sv_SE"}) {
        test::LocaleScope scope{QLocale(QString::fromLatin1(name))};
        for (int i = 0; i < 300; ++i) {
            const CallFilter filter = RandomFilter(r, texts);
            // One matcher is built per filter and reused for 100 calls. Whatever it prepares from
            // the filter and ud must give the same answers call after call.
            const FilterMatcher matcher(filter, ud);
            for (int j = 0; j < 100; ++j) {
                const CallRecord call = RandomCall(r, ud, texts);
                const bool expected = MatchCall(filter, call, ud);
                ASSERT_EQ(expected, matcher.Matches(call))
                    << name << " filter " << i << " call " << j;
                ASSERT_EQ(IsCallVisible(filter, call, ud), matcher.Visible(call));
                // The bool adds 1 on a match and 0 otherwise.
                matched += expected;
                ++total;
            }
        }
    }
    // Both answers must occur often, or the comparison proves little.
    EXPECT_GT(matched, total / 20);
    // With total = 90,000, total / 20 = 4,500. The match count must therefore lie strictly between
    // 4,500 and 85,500.
    EXPECT_LT(matched, total - total / 20);
}

// Checks that the per-byte classes built from a locale's collator give the same equal and
// begins-with answers as the collator itself.
TEST(AnsiCollationClasses, AgreesWithTheCollator)
{
    const std::string alphabet =
        std::string("aAbB \x01\x1F\x7F\x81\xAD-.'\xE4\xC4\xDF\xE9\x8A\x9A") + std::string(1, 's');
    Random r(7);
    for (const char* name : {"en_US", "de_DE", "sv_SE", "cs_CZ"}) {
        test::LocaleScope scope{QLocale(QString::fromLatin1(name))};
        const QCollator& collator = FilterCollator();
        // The classes are built inside the locale scope, from the collator returned for that
        // locale.
        const AnsiCollationClasses classes(collator);
        for (int i = 0; i < 5000; ++i) {
            std::string a;
            std::string b;
            // a is 0 to 4 characters long, drawn from letters of both cases, a space, control
            // bytes, punctuation and bytes above 0x7F.
            for (int k = r.Int(0, 4); k > 0; --k)
                a += alphabet[r.Int(0, int(alphabet.size()) - 1)];
            // Often a near-copy of a, so equal answers occur.
            b = a;
            // The insert position runs from 0 to b.size() inclusive, so the new character can also
            // go at the end.
            if (r.Chance(50) && !b.empty())
                b.insert(b.begin() + r.Int(0, int(b.size())),
                         alphabet[r.Int(0, int(alphabet.size()) - 1)]);
            // Cutting b to a random prefix, which may be empty, turns it into a shortened copy of
            // a or of its one-insertion variant.
            if (r.Chance(30))
                b = b.substr(0, r.Int(0, int(b.size())));
            // Both sides are converted from the same bytes, so the collator and the classes judge
            // identical text.
            const QString qa = AnsiToQString(a.data(), a.size());
            const QString qb = AnsiToQString(b.data(), b.size());
            ASSERT_EQ(TextEquals(collator, qa, qb),
                      classes.Equals(a.data(), a.size(), b.data(), b.size()))
                << name << " [" << a << "] [" << b << "]";
            ASSERT_EQ(TextBeginsWith(collator, qa, qb),
                      classes.BeginsWith(a.data(), a.size(), b.data(), b.size()))
                << name << " [" << a << "] [" << b << "]";
        }
    }
}

}  // namespace
}  // namespace korvel
