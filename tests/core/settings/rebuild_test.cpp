// Rebuild: rating order, name lists, look-up maps, and the look-ups rating uses.
#include "core/settings/ud_builder.h"

#include <gtest/gtest.h>

#include <string>

namespace korvel {
namespace {

using test::UDBuilder;

// Builds small settings databases with UDBuilder, whose Build copies the records and calls
// Rebuild, then checks what Rebuild leaves behind. It covers every record set sorted into rating
// order, the de-duplicated name lists, and the look-ups that map extensions, account codes,
// trunks, destinations, contacts and projects to indexes. Texts flattens a name list to its
// strings so a whole list compares in one expectation. Other tests show which record wins when two
// share a key, how exact and wildcard look-ups miss, and that the phone book drops its name list
// above 2000 contacts. CopyFrom and Clear are checked to carry over or drop the look-ups along
// with the records.
std::vector<std::string> Texts(const std::vector<NameEntry>& list)
{
    std::vector<std::string> out;
    for (const NameEntry& e : list)
        out.emplace_back(e.text);
    return out;
}

using Strings = std::vector<std::string>;

TEST(Rebuild, SortsEverySetIntoRatingOrder)
{
    UDBuilder b;
    // Records go in out of order on purpose; Build sorts a copy, so each expected vector below
    // shows the rating order and its tie-breaks.
    b.User(300, "", "Bob", "Sales")
        .User(100, "", "Ann", "Sales")
        .User(200, "", "Ann", "Admin")
        .User(50, "", "Ann", "Admin")
        .Trunk(9, 0, "B")
        .Trunk(2, 0, "B")
        .Trunk(5, 0, "A")
        .Destination("492", "Germany", "Hamburg")
        .Destination("491", "Germany", "Hamburg")
        .Destination("44", "Austria", "")
        .Holiday(2024, 1, 1)
        .Holiday(0, 12, 25)
        .Holiday(2023, 12, 31)
        .Holiday(0, 1, 1)
        .Contact("555", "C")
        .Contact("12*4", "A")
        .Contact("1200", "B")
        .Project("9", "P9")
        .Project("10", "P10");
    const CUserData ud = b.Build();

    std::vector<uint32_t> ext;
    for (const UDUser& u : ud.users)
        ext.push_back(u.extension);
    // Users sort by name, then department, then extension: the Admin Anns 50 and 200 lead, then
    // the Sales Ann 100, then Bob.
    EXPECT_EQ((std::vector<uint32_t>{50, 200, 100, 300}), ext);

    std::vector<uint32_t> trunk;
    for (const UDTrunk& t : ud.trunks)
        trunk.push_back(t.trunk);
    // Trunks sort by group first: 5 in group "A" leads, then group "B" in number order, 2 before
    // 9.
    EXPECT_EQ((std::vector<uint32_t>{5, 2, 9}), trunk);

    Strings codes;
    for (const UDDestination& d : ud.destinations)
        codes.emplace_back(d.code);
    EXPECT_EQ((Strings{"44", "491", "492"}), codes);

    std::vector<int> dates;
    for (const UDHoliday& h : ud.holidays)
        dates.push_back(h.year * 10000 + h.month * 100 + h.day);
    // Year 0 marks a yearly holiday; packed as year*10000+month*100+day it gives 101 and 1225, and
    // the rating order also puts those ahead of every dated holiday.
    EXPECT_EQ((std::vector<int>{101, 1225, 20231231, 20240101}), dates);

    Strings numbers;
    for (const UDContact& c : ud.contacts)
        numbers.emplace_back(c.number);
    // Contacts do not follow plain byte order here: "1200" comes before "12*4" although '*' is
    // below '0' in ASCII.
    EXPECT_EQ((Strings{"1200", "12*4", "555"}), numbers);

    Strings accounts;
    for (const UDProject& p : ud.projects)
        accounts.emplace_back(p.accountCode);
    EXPECT_EQ((Strings{"10", "9"}), accounts);  // byte order, not numeric
}

TEST(Rebuild, NameListsAreCollatedCaseSensitiveAndUnique)
{
    UDBuilder b;
    b.User(1, "", "A", "sales")
        .User(2, "", "B", "Sales")
        .User(3, "", "C", "")
        .User(4, "", "D", "Admin")
        .User(5, "", "E", "Sales")
        .Trunk(1, 0, "Zeta")
        .Trunk(2, 0, "alpha")
        .Trunk(3, 0, "Zeta")
        .Contact("1", "Pizza")
        .Contact("2", "Bank")
        .Contact("3", "Pizza")
        .Project("1", "Second")
        .Project("2", "First");
    const CUserData ud = b.Build();

    // Departments keep one entry per distinct text, with the empty department first; "sales" and
    // "Sales" stay separate, lowercase first.
    EXPECT_EQ((Strings{"", "Admin", "sales", "Sales"}), Texts(ud.Departments()));
    // "alpha" before "Zeta" shows the collation is not raw ASCII, where 'Z' precedes 'a'; the
    // second "Zeta" trunk adds no entry.
    EXPECT_EQ((Strings{"alpha", "Zeta"}), Texts(ud.TrunkGroups()));
    EXPECT_EQ((Strings{"Bank", "Pizza"}), Texts(ud.ContactNames()));
    EXPECT_EQ((Strings{"First", "Second"}), Texts(ud.ProjectNames()));

    EXPECT_EQ(0, ud.DepartmentIndex(QString()));
    EXPECT_EQ(2, ud.DepartmentIndex(QStringLiteral("sales")));
    EXPECT_EQ(3, ud.DepartmentIndex(QStringLiteral("Sales")));
    // Department look-up is case-sensitive: "SALES" matches neither stored spelling.
    EXPECT_EQ(-1, ud.DepartmentIndex(QStringLiteral("SALES")));
    EXPECT_EQ(1, ud.FindName(NameList::TrunkGroups, QStringLiteral("Zeta")));
    EXPECT_EQ(-1, ud.FindName(NameList::ProjectNames, QStringLiteral("Third")));

    // Each employee's department index points at its own department's entry.
    for (std::size_t i = 0; i < ud.users.size(); ++i) {
        // EmployeeDepartment maps a user's index in the sorted users to that user's entry in
        // Departments().
        const int d = ud.EmployeeDepartment(static_cast<int>(i));
        ASSERT_GE(d, 0);
        EXPECT_STREQ(ud.users[i].department, ud.Departments()[d].text);
    }
}

TEST(Rebuild, SharedKeysGoToTheLaterRecordInSortedOrder)
{
    UDBuilder b;
    // The two 201/"77" users share both keys; sorted by name, Adam comes first, so Zoe, the later
    // record, owns extension and account code.
    b.User(201, "77", "Zoe", "")
        .User(201, "77", "Adam", "")
        .User(kNoExtension, "88", "Nobody", "")
        .Trunk(4, 1, "B")
        .Trunk(4, 2, "A")
        .Destination("49", "Germany", "")
        .Destination("49", "Deutschland", "");
    const CUserData ud = b.Build();

    const int zoe = ud.FindEmployeeByExtension(201);
    ASSERT_GE(zoe, 0);
    EXPECT_STREQ("Zoe", ud.users[zoe].name);
    EXPECT_EQ(zoe, ud.FindEmployeeByAccountCode("77"));
    // kNoExtension is not entered in the extension map, yet the same user is still found by
    // account code "88".
    EXPECT_EQ(-1, ud.FindEmployeeByExtension(kNoExtension));
    EXPECT_STREQ("Nobody", ud.users[ud.FindEmployeeByAccountCode("88")].name);
    EXPECT_EQ(1, ud.trunks[ud.FindTrunk(4)].carrier);  // group "B" sorts after "A"
    // Both destinations use code "49"; the expected "Germany" means that record sorts after the
    // "Deutschland" one.
    EXPECT_STREQ("Germany", ud.destinations[ud.FindDestination("49")].country);
}

TEST(Rebuild, ExactLookUpsAndTheirMisses)
{
    UDBuilder b;
    b.User(201, "1234", "Ann", "Sales")
        .Trunk(7, 3, "Main")
        .Destination("4930", "Germany", "Berlin")
        .Destination("44", "United Kingdom", "")
        .Project("55", "Alpha")
        .Project("66", "Beta");
    const CUserData ud = b.Build();

    EXPECT_EQ(0, ud.FindEmployeeByExtension(201));
    EXPECT_EQ(-1, ud.FindEmployeeByExtension(202));
    EXPECT_EQ(0, ud.FindEmployeeByAccountCode("1234"));
    // Account codes must match whole: a shorter prefix, the empty code and a 20-digit code all
    // miss.
    EXPECT_EQ(-1, ud.FindEmployeeByAccountCode("123"));
    EXPECT_EQ(-1, ud.FindEmployeeByAccountCode(""));
    EXPECT_EQ(-1, ud.FindEmployeeByAccountCode("12345678901234567890"));
    EXPECT_EQ(0, ud.FindTrunk(7));
    EXPECT_EQ(-1, ud.FindTrunk(8));

    const int berlin = ud.FindDestination("4930");
    ASSERT_GE(berlin, 0);
    // The length argument limits the match to the first 4 digits, "4930", so a longer dialled
    // number is found by its leading part.
    EXPECT_EQ(berlin, ud.FindDestination("49301234", 4));
    // Without a length the whole text must match; "493" is no destination even though "4930"
    // starts with it.
    EXPECT_EQ(-1, ud.FindDestination("493"));
    EXPECT_EQ(-1, ud.FindDestination(std::string(40, '4').c_str()));
    // DestinationName joins country and city with " - ", and gives the country alone when the city
    // is empty, as for "44".
    EXPECT_EQ(QStringLiteral("Germany - Berlin"), ud.DestinationName(berlin));
    EXPECT_EQ(QStringLiteral("United Kingdom"), ud.DestinationName(ud.FindDestination("44")));
    // Index 5 lies past the two destinations and yields an empty string.
    EXPECT_EQ(QString(), ud.DestinationName(5));

    EXPECT_EQ(1, ud.FindProject("66"));  // index into the project names: "Beta"
    // Projects sort by account code ("55", "66") and their names by text ("Alpha", "Beta"), so
    // here the record index and the name index are both 1.
    EXPECT_EQ(1, ud.FindProjectRecord("66"));
    EXPECT_EQ(-1, ud.FindProject("6"));
    EXPECT_EQ(-1, ud.FindProject(""));
}

TEST(Rebuild, ContactLookUpUsesWildcardsAndTheNameList)
{
    UDBuilder b;
    b.Contact("555*", "Shop").Contact("0800123", "Free").Contact("5550", "Bank");
    const CUserData ud = b.Build();

    EXPECT_EQ((Strings{"Bank", "Free", "Shop"}), Texts(ud.ContactNames()));
    struct {
        const char* number;
        const char* name;
    } const cases[] = {
        {"0800123", "Free"}, {"5557", "Shop"}, {"08001234", nullptr}, {"", nullptr}, {"9", nullptr},
    };
    // "555*" matches "5557" by wildcard; "08001234" has one digit more than "0800123" and misses,
    // as do the empty and the unknown number.
    for (const auto& c : cases) {
        // While a name list exists, FindContact gives an index into ContactNames(), and
        // ContactName turns that index back into text.
        const int contact = ud.FindContact(c.number);
        if (c.name == nullptr) {
            EXPECT_EQ(-1, contact) << c.number;
        } else {
            ASSERT_GE(contact, 0) << c.number;
            EXPECT_STREQ(c.name, ud.ContactName(contact)) << c.number;
        }
    }
    // The miss result -1 gives an empty name rather than failing.
    EXPECT_STREQ("", ud.ContactName(-1));
}

TEST(Rebuild, LargePhoneBookHasNoNameListAndIndexesRecords)
{
    UDBuilder b;
    // 2001 contacts is one more than the 2000 that still get a name list; numbers 100000 to 102000
    // all have six digits, so byte order equals numeric order.
    for (int i = 0; i < 2001; ++i)
        b.Contact(std::to_string(100000 + i).c_str(), i == 1500 ? "Special" : "Someone");
    const CUserData ud = b.Build();
    // Above the limit no name list is built, and FindContact returns the record index instead:
    // "101500" is record 1500.
    EXPECT_TRUE(ud.ContactNames().empty());
    const int contact = ud.FindContact("101500");
    EXPECT_EQ(1500, contact);
    EXPECT_STREQ("Special", ud.ContactName(contact));
    EXPECT_EQ(-1, ud.FindContact("99"));

    UDBuilder small;
    for (int i = 0; i < 2000; ++i)
        small.Contact(std::to_string(100000 + i).c_str(), i == 1500 ? "Special" : "Someone");
    const CUserData ud2 = small.Build();
    // At exactly 2000 contacts the list holds the two distinct names, and the look-up returns a
    // name index rather than 1500.
    EXPECT_EQ(2u, ud2.ContactNames().size());
    EXPECT_EQ(1, ud2.FindContact("101500"));  // "Someone" < "Special"
}

TEST(Rebuild, BuildsMoneyFormatsAndFillsEmptyCurrencies)
{
    UDBuilder b;
    // The builder sets no currency; Rebuild fills the main symbol with "$" and the other with "?",
    // and Money() reflects the main one.
    const CUserData ud = b.Build();
    EXPECT_STREQ("$", ud.header.mainCurrency.symbol);
    EXPECT_STREQ("?", ud.header.altCurrency.symbol);
    EXPECT_EQ(QStringLiteral("$"), ud.Money().format[0].symbol);
}

TEST(Rebuild, CopyFromKeepsRecordsAndLookUps)
{
    UDBuilder b;
    b.User(201, "9", "Ann", "Sales").Trunk(3, 1, "Main");
    const CUserData source = b.Build();
    CUserData copy;
    // The source is already rebuilt; the copy answers look-ups and money formats without another
    // Rebuild.
    copy.CopyFrom(source);
    EXPECT_EQ(1u, copy.users.size());
    EXPECT_EQ(0, copy.FindEmployeeByExtension(201));
    EXPECT_EQ(0, copy.FindTrunk(3));
    EXPECT_EQ(QStringLiteral("$"), copy.Money().format[0].symbol);

    // Clear drops the look-ups along with the records, so the extension misses and the department
    // list is empty.
    copy.Clear();
    EXPECT_EQ(-1, copy.FindEmployeeByExtension(201));
    EXPECT_TRUE(copy.Departments().empty());
}

}  // namespace
}  // namespace korvel
