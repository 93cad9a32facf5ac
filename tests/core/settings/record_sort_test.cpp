// The key chain of every settings list column.
#include "core/settings/record_sort.h"
#include "core/settings/ud_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

using test::MakeContact;
using test::MakeDestination;
using test::MakePrefix;
using test::MakeProject;
using test::MakeTrunk;
using test::MakeUser;

// Checks SortRecordSet, which reorders one record set by a list column in ascending or descending
// order, and CompareRateKey, which orders rate blocks. Each case copies a fixed set, sorts it, and
// compares the records' keys as strings through Order, which maps every record through a key
// function. The expected orders show each column's tie-break chain, how case and collation order
// texts, and that descending reverses the whole chain. They also show that rate comparison ignores
// differences below a ten-thousandth. The last test feeds a comparison that is not consistent and
// checks that no record is lost.
template <class T, class Key>
std::vector<std::string> Order(const std::vector<T>& set, Key key)
{
    std::vector<std::string> out;
    for (const T& r : set)
        out.push_back(key(r));
    return out;
}

using Strings = std::vector<std::string>;

TEST(RecordSort, Employees)
{
    // Names differ in case ("bob", "Bob") and repeat ("Ann" three times) so the expectations
    // expose the tie-breaks; the last user has no extension.
    const std::vector<UDUser> users = {
        MakeUser(30, "5", "bob", "Sales", 90),
        MakeUser(10, "5", "Bob", "Admin", 100),
        MakeUser(20, "", "Ann", "Sales", 90),
        MakeUser(40, "12", "Ann", "Admin", 100),
        MakeUser(kNoExtension, "7", "Ann", "Admin", 100),
    };
    // By name the three Anns come first, split by department then extension, then "bob" before
    // "Bob"; by department the Admin users sort by name (Ann 40, Ann none, Bob 10); descending
    // reverses the whole chain, not only the first key.
    struct {
        int column;
        bool descending;
        Strings extensions;
    } const cases[] = {
        {kUserByExtension, false, {"10", "20", "30", "40", "none"}},
        {kUserByExtension, true, {"none", "40", "30", "20", "10"}},
        {kUserByAccountCode, false, {"20", "40", "10", "30", "none"}},
        {kUserByName, false, {"40", "none", "20", "30", "10"}},
        {kUserByName, true, {"10", "30", "20", "none", "40"}},
        {kUserByDepartment, false, {"40", "none", "10", "20", "30"}},
        {kUserByCostModifier, false, {"20", "30", "10", "40", "none"}},
    };
    for (const auto& c : cases) {
        // A fresh copy per case, so each order comes from the fixed input and not from the sort
        // before it.
        std::vector<UDUser> set = users;
        // Within one cost modifier the users come out in extension order (10, 40, none), not by
        // name, where Ann 40 would lead; by account code "12" precedes "5" as bytes.
        SortRecordSet(set, c.column, c.descending);
        EXPECT_EQ(c.extensions, Order(set,
                                      [](const UDUser& u) {
                                          // kNoExtension is shown as "none"; ascending by
                                          // extension it follows every real one.
                                          return u.extension == kNoExtension
                                                     ? std::string("none")
                                                     : std::to_string(u.extension);
                                      }))
            << "column " << c.column << (c.descending ? " descending" : "");
    }
}

TEST(RecordSort, TrunksContactsProjects)
{
    const std::vector<UDTrunk> trunks = {MakeTrunk(3, 2, "b"), MakeTrunk(1, 5, "B"),
                                         MakeTrunk(2, 2, "a")};
    auto trunkNumbers = [](const UDTrunk& t) { return std::to_string(t.trunk); };
    std::vector<UDTrunk> t = trunks;
    SortRecordSet(t, kTrunkByNumber, true);
    EXPECT_EQ((Strings{"3", "2", "1"}), Order(t, trunkNumbers));
    // Group order puts "a" first and "b" before "B", lowercase first as with departments.
    SortRecordSet(t, kTrunkByGroup, false);
    EXPECT_EQ((Strings{"2", "3", "1"}), Order(t, trunkNumbers));
    // Trunks 2 and 3 share carrier 2 and come before carrier 5's trunk 1.
    SortRecordSet(t, kTrunkByCarrier, false);
    EXPECT_EQ((Strings{"2", "3", "1"}), Order(t, trunkNumbers));

    std::vector<UDContact> contacts = {MakeContact("200", "Zed"), MakeContact("100", "Zed"),
                                       MakeContact("300", "amy"), MakeContact("1*", "x")};
    auto numbers = [](const UDContact& c) { return std::string(c.number); };
    // The wildcard number "1*" sorts ahead of "100".
    SortRecordSet(contacts, kContactByNumber, false);
    EXPECT_EQ((Strings{"1*", "100", "200", "300"}), Order(contacts, numbers));
    // By name "amy" and "x" precede "Zed" despite case, and the two "Zed" contacts follow number
    // order, 100 then 200.
    SortRecordSet(contacts, kContactByName, false);
    EXPECT_EQ((Strings{"300", "1*", "100", "200"}), Order(contacts, numbers));

    std::vector<UDProject> projects = {MakeProject("2", "Beta"), MakeProject("10", "Beta"),
                                       MakeProject("3", "Alpha")};
    auto codes = [](const UDProject& p) { return std::string(p.accountCode); };
    // Account codes compare as bytes, so "10" precedes "2".
    SortRecordSet(projects, kProjectByAccountCode, false);
    EXPECT_EQ((Strings{"10", "2", "3"}), Order(projects, codes));
    // Descending by name puts both "Beta" projects first and reverses their account-code tie too:
    // "2" before "10".
    SortRecordSet(projects, kProjectByName, true);
    EXPECT_EQ((Strings{"2", "10", "3"}), Order(projects, codes));
}

TEST(RecordSort, Prefixes)
{
    // Each column yields a different order of these four; ties fall back to the prefix text, as
    // "00" before "01" with the same empty intl code.
    const std::vector<UDPrefix> prefixes = {
        MakePrefix("00", 2, "", 0),
        MakePrefix("0", 1, "49", 3),
        MakePrefix("01", 3, "", 0),
        MakePrefix("1", 0, "49", 1),
    };
    auto text = [](const UDPrefix& p) { return std::string(p.prefix); };
    struct {
        int column;
        Strings order;
    } const cases[] = {
        {kPrefixByPrefix, {"0", "00", "01", "1"}},
        {kPrefixByIntlCode, {"00", "01", "0", "1"}},
        {kPrefixByCallType, {"1", "0", "00", "01"}},
        {kPrefixByCarrierChange, {"00", "01", "1", "0"}},
    };
    for (const auto& c : cases) {
        std::vector<UDPrefix> set = prefixes;
        SortRecordSet(set, c.column, false);
        EXPECT_EQ(c.order, Order(set, text)) << "column " << c.column;
    }
}

TEST(RecordSort, DestinationsIncludingTheRateKeyOfOneCarrier)
{
    std::vector<UDDestination> set = {
        MakeDestination("33", "France", "Paris"),
        MakeDestination("49", "Germany", "Berlin"),
        MakeDestination("31", "Netherlands", "Amsterdam"),
        MakeDestination("4930", "Germany", ""),
    };
    // All four records get a carrier 1 rate; the last argument of SortRecordSet chooses which
    // carrier's block the rate columns read.
    set[0].rate[1] = test::MakeRate(0.25);
    set[1].rate[1] = test::MakeRate(0.10);
    set[2].rate[1] = test::MakeRate(0.25004);  // within 0.0001 of France: the code decides
    set[3].rate[1] = test::MakeRate(0.10);
    set[3].rate[1].initialCharge = 0.05;
    set[0].rate[0] = test::MakeRate(0.01);  // carrier 0 orders differently

    auto codes = [](const UDDestination& d) { return std::string(d.code); };
    SortRecordSet(set, kDestinationByCode, true);
    // Codes compare as bytes, so "4930" sorts after its prefix "49" and leads when descending.
    EXPECT_EQ((Strings{"4930", "49", "33", "31"}), Order(set, codes));
    SortRecordSet(set, kDestinationByCountry, false);
    // Both Germany records tie on country; the empty city puts "4930" before Berlin.
    EXPECT_EQ((Strings{"33", "4930", "49", "31"}), Order(set, codes));
    SortRecordSet(set, kDestinationByCity, false);
    EXPECT_EQ((Strings{"4930", "31", "49", "33"}), Order(set, codes));
    SortRecordSet(set, kDestinationByRate + 2, false, 1);
    // 0.25 and 0.25004 tie in the rate key, so code order puts 31 before 33; 4930 shares 49's 0.10
    // rate but has an initial charge and comes last.
    EXPECT_EQ((Strings{"49", "31", "33", "4930"}), Order(set, codes));
    SortRecordSet(set, kDestinationByRate, false, 0);
    // On carrier 0 only 33 has a rate, 0.01; the other three blocks are all zero, tie, and keep
    // code order ahead of it.
    EXPECT_EQ((Strings{"31", "49", "4930", "33"}), Order(set, codes));
}

TEST(RecordSort, RateKeyCutsAtATenThousandth)
{
    UDRateBlock a = test::MakeRate(0.12345);
    UDRateBlock b = test::MakeRate(0.12349);
    // 0.12345 and 0.12349 differ only past the fourth decimal, so the key treats them as equal.
    EXPECT_EQ(0, CompareRateKey(a, b));
    // Period 3 is not flagged active by MakeRate, yet a rate set there still makes b the greater
    // key.
    b.period[3].rate = 0.001;
    EXPECT_LT(CompareRateKey(a, b), 0);
    // 0.1236 differs from 0.12345 at the fourth decimal, enough to order a first.
    b = test::MakeRate(0.1236);
    EXPECT_LT(CompareRateKey(a, b), 0);
    // A NaN rate still gets an order: it compares below even 1e300 instead of being unordered.
    a.period[0].rate = std::numeric_limits<double>::quiet_NaN();
    b.period[0].rate = 1e300;
    EXPECT_LT(CompareRateKey(a, b), 0);
}

TEST(RecordSort, HolidaysByDateWithYearlyFirst)
{
    std::vector<UDHoliday> set = {{2024, 5, 1}, {0, 12, 25}, {2023, 12, 31}, {0, 1, 1}};
    auto date = [](const UDHoliday& h) {
        return std::to_string(h.year) + "-" + std::to_string(h.month) + "-" + std::to_string(h.day);
    };
    // Holidays sort by their first column, 0: year 0 holidays first, then dated ones in date
    // order.
    SortRecordSet(set, 0, false);
    EXPECT_EQ((Strings{"0-1-1", "0-12-25", "2023-12-31", "2024-5-1"}), Order(set, date));
    // Descending reverses the order fully, so the yearly holidays end up last.
    SortRecordSet(set, 0, true);
    EXPECT_EQ((Strings{"2024-5-1", "2023-12-31", "0-12-25", "0-1-1"}), Order(set, date));
}

// Wildcard numbers make the comparison inconsistent; sorting must still stay in bounds and
// keep every record.
TEST(RecordSort, InconsistentWildcardOrderKeepsEveryRecord)
{
    std::vector<UDContact> set;
    for (int i = 0; i < 3000; ++i) {
        // Multiplying by 7919 modulo 1000 gives scattered, often repeated numbers; for i = 3 it
        // gives 23757 % 1000 = 757, and as 3 % 3 == 0 the middle digit turns into '*', making
        // "7*7".
        std::string n = std::to_string((i * 7919) % 1000);
        if (i % 3 == 0)
            n[n.size() / 2] = '*';
        // Each record's name is its own index, so afterwards the names show that every one of the
        // 3000 records is still present.
        set.push_back(MakeContact(n.c_str(), std::to_string(i).c_str()));
    }
    SortRecordSet(set, kContactByNumber, false);
    // The size check plus every index seen means no record was lost or duplicated.
    ASSERT_EQ(3000u, set.size());
    std::vector<bool> seen(3000);
    for (const UDContact& c : set)
        seen[std::stoi(c.name)] = true;
    EXPECT_EQ(std::vector<bool>(3000, true), seen);
}

}  // namespace
}  // namespace korvel
