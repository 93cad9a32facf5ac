/*
 * Checks that ContactIndex answers every number exactly as SearchContacts does on the same sorted
 * array, including wildcard contacts, duplicate numbers, numbers that are prefixes of each other
 * and a number field with no terminator. It also checks that CUserData::FindContactRecord keeps
 * agreeing with SearchContacts after Rebuild, CopyFrom, Clear on the source, and records added
 * since the last Rebuild. Each set is sorted with SortRecordSet by number before Build, and Build
 * and Find both receive the same array and count.
 */
#include "core/settings/contact_index.h"
#include "core/settings/record_sort.h"
#include "core/settings/user_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace korvel {
namespace {

UDContact Contact(const std::string& number, const std::string& name = "")
{
    // The record starts zeroed and each copy stops one byte short of the field, so the text stays
    // NUL-terminated. Longer input is truncated.
    UDContact c{};
    std::memcpy(c.number, number.data(), std::min(number.size(), sizeof c.number - 1));
    std::memcpy(c.name, name.data(), std::min(name.size(), sizeof c.name - 1));
    return c;
}

// Few digits and short numbers, so that duplicates, wildcards over other contacts and numbers
// that are prefixes of each other all occur often.
std::string RandomNumber(std::mt19937& rng, int maxLength, int starPercent)
{
    // Length runs from 0 to maxLength. Each position is a star with starPercent percent chance and
    // otherwise one of the digits 0 to 2.
    std::string s(rng() % (maxLength + 1), '0');
    for (char& c : s)
        c = int(rng() % 100) < starPercent ? '*' : char('0' + rng() % 3);
    return s;
}

// Numbers the look-up meets: contacts' own, with stars filled in, cut short, grown, random.
std::vector<std::string> Queries(std::mt19937& rng, const std::vector<UDContact>& set)
{
    // The fixed queries are the empty number, a lone star, a single digit and a number longer than
    // any field can hold.
    std::vector<std::string> queries = {"", "*", "0", "00000000000000000000000000000000000"};
    for (const UDContact& c : set) {
        std::string n = c.number;
        queries.push_back(n);
        std::string filled = n;
        for (char& ch : filled)
            if (ch == '*')
                ch = char('0' + rng() % 3);
        queries.push_back(filled);
        if (!n.empty())
            queries.push_back(n.substr(0, n.size() - 1));
        queries.push_back(filled + char('0' + rng() % 3));
    }
    for (int i = 0; i < 200; ++i)
        queries.push_back(RandomNumber(rng, 8, i % 4 == 0 ? 20 : 0));
    return queries;
}

TEST(ContactIndex, AnswersAsTheBinarySearchOnRandomSets)
{
    // The seed is fixed so a failure repeats, and the failing round and number are printed.
    std::mt19937 rng(20261218);
    for (int round = 0; round < 400; ++round) {
        const int size = int(rng() % 60);
        // Every third round has no stars at all, which tests plain numbers on their own.
        const int starPercent = round % 3 == 0 ? 0 : int(rng() % 30);
        std::vector<UDContact> set;
        for (int i = 0; i < size; ++i)
            set.push_back(Contact(RandomNumber(rng, 6, starPercent)));
        SortRecordSet(set, kContactByNumber, false);
        ContactIndex index;
        index.Build(set.data(), set.size());
        // ASSERT_EQ stops at the first disagreement, since later rounds would only repeat the same
        // report.
        for (const std::string& q : Queries(rng, set))
            ASSERT_EQ(SearchContacts(set.data(), set.size(), q.c_str()),
                      index.Find(set.data(), set.size(), q.c_str()))
                << "round " << round << ", number \"" << q << "\"";
    }
}

// Many kinds of wildcard contacts of one length, and a full-length number without terminator.
TEST(ContactIndex, AnswersAsTheBinarySearchWhereItFallsBackToIt)
{
    std::vector<UDContact> set;
    // Each k gives a 10-character number with stars at positions k % 10 and (k*7+3) % 10. These
    // never coincide because the difference 6k+3 is odd. For example, k = 0 puts stars at 0 and 3.
    // The plain numbers 5555510000 to 5555510023 have the same length.
    for (int k = 0; k < 24; ++k) {
        std::string n = "5555555555";
        n[k % 10] = '*';
        n[(k * 7 + 3) % 10] = '*';
        set.push_back(Contact(n));
        set.push_back(Contact("55555" + std::to_string(10000 + k)));
    }
    SortRecordSet(set, kContactByNumber, false);
    std::vector<UDContact> unterminated = set;
    // Record 3's number field is filled completely with '5', so it has no NUL inside the field.
    std::memset(unterminated[3].number, '5', sizeof unterminated[3].number);
    const std::vector<std::string> queries = {"5555555555", "5555510003", "5555512345",
                                              "55555*0003", "5555555",    std::string(32, '5')};
    for (const std::vector<UDContact>* s : {&set, &unterminated}) {
        ContactIndex index;
        index.Build(s->data(), s->size());
        for (const std::string& q : queries)
            EXPECT_EQ(SearchContacts(s->data(), s->size(), q.c_str()),
                      index.Find(s->data(), s->size(), q.c_str()))
                << q;
    }
}

TEST(ContactIndex, DatabaseLookUpFollowsRebuildAndCopies)
{
    CUserData ud;
    ud.contacts = {Contact("0301234567", "Office"), Contact("0301234*67", "Branch"),
                   Contact("089555", "Munich"), Contact("089555", "Munich again")};
    ud.Rebuild();
    CUserData copy;
    copy.CopyFrom(ud);
    // Clearing the source after the copy means a copied index that still pointed at the source's
    // records would give different answers.
    ud.Clear();  // the copy's index must not lean on the original's records
    for (const char* q : {"0301234567", "0301234167", "089555", "08955", "", "0301234*67"}) {
        const int expected = SearchContacts(copy.contacts.data(), copy.contacts.size(), q);
        EXPECT_EQ(expected, copy.FindContactRecord(q)) << q;
    }
    // "0301234167" matches only through the wildcard contact "0301234*67".
    EXPECT_GE(copy.FindContactRecord("0301234167"), 0);
    // A set grown since the last Rebuild is searched, never answered from the old index.
    copy.contacts.push_back(Contact("0401111"));
    EXPECT_EQ(SearchContacts(copy.contacts.data(), copy.contacts.size(), "0401111"),
              copy.FindContactRecord("0401111"));
}

}  // namespace
}  // namespace korvel
