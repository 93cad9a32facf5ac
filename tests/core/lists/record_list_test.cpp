/*
 * Tests what RecordListOf does in memory for employees, trunks, contacts and projects. It covers
 * quick find by typed text and selecting the rows that share fields with the focused row. It
 * covers blending several rows into one record for a multiple edit and applying that record back.
 * It covers the Check functions that guard Add and Replace, cell texts, sorting with lookup by
 * key, and row removal, including a large phone book. Each list reads and writes the fixture's
 * data_ directly, so the effects are checked through data_ as well as through the list.
 */
#include "core/lists/record_list.h"

#include "core/lists/list_fixture.h"
#include "core/lists/trunk_traits.h"
#include "core/resources/string_ids.h"
#include "core/settings/record_sort.h"
#include "support/print_qstring.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace korvel {
namespace {

using test::ListFixture;
using Rows = std::vector<int>;

class RecordListTest : public ListFixture {};

// --- Quick find --------------------------------------------------------------------------

TEST_F(RecordListTest, QuickFindTakesTheFirstRowInListOrderThatAnyTestTakes)
{
    builder_.User(305, "", "Zoe", "Research")
        .User(120, "4711", "bob", "Support")
        .User(121, "", "Anna", "Sales")
        .User(kNoExtension, "1299", "Carl", "sales");
    RecordListOf<UDUser> list(data_, context_);
    struct Case {
        const char* typed;
        int row;
    };
    // Rows follow builder order: 0 is Zoe 305, 1 is bob 120 with code 4711, 2 is Anna 121, and 3
    // is Carl with no extension and code 1299. Each expected row is the lowest one that has a
    // field starting with the typed text, with letters compared without regard to case.
    const Case cases[] = {
        {"12", 1},     // extension text, the first of 120, 121 and code 1299
        {"121", 2},    //
        {"129", 3},    // account code
        {"47", 1},     // account code
        {"BO", 1},     // name without regard to case
        {"SAL", 2},    // department without regard to case, first in list order
        {"res", 0},    //
        {"12x", -1},   // nothing: the page takes the x back
        {"", -1},      //
        {"Zoey", -1},  // longer than the name
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.row, list.QuickFind(QString::fromLatin1(c.typed))) << c.typed;

    // Number-like fields compare exactly: the extension text keeps its zero padding.
    ListContext padded(data_, 3, 0);
    RecordListOf<UDUser> paddedList(data_, padded);
    // In the padded context the extension texts start with a zero, so 012 starts row 1's
    // extension. Unpadded, no extension text starts with 0.
    EXPECT_EQ(1, paddedList.QuickFind(QStringLiteral("012")));
    EXPECT_EQ(-1, list.QuickFind(QStringLiteral("012")));
}

TEST_F(RecordListTest, QuickFindOnTrunksContactsAndProjects)
{
    builder_.Carrier(2, "Telco").Trunk(7, 0, "North").Trunk(12, 2, "south");
    builder_.Contact("0301*", "Miller").Contact("0049", "adams");
    builder_.Project("555", "Bridge").Project("77", "alpha");
    RecordListOf<UDTrunk> trunks(data_, context_);
    RecordListOf<UDContact> contacts(data_, context_);
    RecordListOf<UDProject> projects(data_, context_);
    EXPECT_EQ(1, trunks.QuickFind(QStringLiteral("tel")));  // carrier name
    EXPECT_EQ(1, trunks.QuickFind(QStringLiteral("SO")));
    // 7 does not start with 1, so trunk 12 in row 1 is the first match.
    EXPECT_EQ(1, trunks.QuickFind(QStringLiteral("1")));
    EXPECT_EQ(0, contacts.QuickFind(QStringLiteral("0301*")));
    EXPECT_EQ(-1, contacts.QuickFind(QStringLiteral("03012")));  // no wildcards in quick find
    EXPECT_EQ(1, contacts.QuickFind(QStringLiteral("AD")));
    EXPECT_EQ(1, projects.QuickFind(QStringLiteral("ALP")));
    // 55 is the start of 555 in row 0.
    EXPECT_EQ(0, projects.QuickFind(QStringLiteral("55")));
}

// --- Select by ---------------------------------------------------------------------------

TEST_F(RecordListTest, SelectByComparesTheFocusedRecordsFields)
{
    builder_.User(1, "", "Smith", "Sales")
        .User(2, "", "Smith", "Support")
        .User(3, "", "Jones", "Sales")
        .User(4, "", "Smith", "Sales")
        .User(5, "", "smith", "Sales");
    builder_.Trunk(1, 0, "").Trunk(2, 1, "Main").Trunk(3, 0, "").Trunk(4, 1, "");
    builder_.Contact("1", "Miller").Contact("2", "Miller").Contact("3", "Mills");
    RecordListOf<UDUser> users(data_, context_);
    RecordListOf<UDTrunk> trunks(data_, context_);
    RecordListOf<UDContact> contacts(data_, context_);

    // The second argument is the focused row, and the first chooses which of its fields must
    // match; that choice differs by record type. The focused row is part of its own result, and
    // row 4's lowercase smith is left out of the name match.
    EXPECT_EQ((Rows{0, 2, 3, 4}), users.SelectBy(0, 0));  // department
    EXPECT_EQ((Rows{0, 3}), users.SelectBy(1, 3));        // name and department, case-sensitive
    EXPECT_EQ((Rows{1}), users.SelectBy(1, 1));
    EXPECT_EQ((Rows{}), users.SelectBy(0, 9));          // no focused row
    EXPECT_EQ((Rows{0, 2, 3}), trunks.SelectBy(1, 2));  // the empty group
    EXPECT_EQ((Rows{1, 3}), trunks.SelectBy(0, 3));     // carrier
    EXPECT_EQ((Rows{0, 1}), contacts.SelectBy(0, 1));
}

// --- Multiple edit -----------------------------------------------------------------------

TEST_F(RecordListTest, MultipleEditKeepsWhatWasLeftBlankAndNeverTheKeys)
{
    builder_.User(10, "11", "Anna", "Sales", 90)
        .User(20, "22", "Anna", "Support", 90)
        .User(30, "33", "Anna", "Research", 80);
    RecordListOf<UDUser> list(data_, context_);
    const Rows rows{0, 1, 2};

    // Blending all three rows keeps a field only where every row agrees, which here is the name
    // Anna. The extensions give kNoExtension, the differing texts become empty, and the modifiers
    // give kMixedNumber.
    UDUser blended = list.BlendRows(rows);
    EXPECT_EQ(kNoExtension, blended.extension);
    EXPECT_STREQ("", blended.accountCode);
    EXPECT_STREQ("Anna", blended.name);
    EXPECT_STREQ("", blended.department);
    EXPECT_EQ(kMixedNumber, blended.costModifier);

    CopyAnsi(blended.name, "Bea");
    // Each row takes the typed name. The empty department and kMixedNumber keep each row's own
    // values, and the extensions stay unchanged.
    list.ApplyToRows(rows, blended);
    const char* departments[] = {"Sales", "Support", "Research"};
    const int32_t modifiers[] = {90, 90, 80};
    for (int i = 0; i < 3; ++i) {
        const UDUser& u = list.Records()[i];
        EXPECT_STREQ("Bea", u.name);
        EXPECT_STREQ(departments[i], u.department);
        EXPECT_EQ(modifiers[i], u.costModifier);
        EXPECT_EQ(static_cast<uint32_t>((i + 1) * 10), u.extension);
    }

    // A typed department reaches every row; only the first two share their modifier.
    UDUser two = list.BlendRows({0, 1});
    // Rows 0 and 1 both hold 90, so the blend carries that value instead of kMixedNumber.
    EXPECT_EQ(90, two.costModifier);
    CopyAnsi(two.department, "Board");
    list.ApplyToRows({0, 1}, two);
    EXPECT_STREQ("Board", list.Records()[0].department);
    EXPECT_STREQ("Board", list.Records()[1].department);
    EXPECT_STREQ("Research", list.Records()[2].department);
}

TEST_F(RecordListTest, MultipleEditOfTrunksChangesOnlyTheChosenCarrier)
{
    builder_.Trunk(1, 0, "North").Trunk(2, 1, "South").Trunk(3, 0, "West");
    RecordListOf<UDTrunk> list(data_, context_);
    UDTrunk blended = list.BlendRows({0, 1, 2});
    EXPECT_EQ(kMixedNumber, blended.carrier);
    EXPECT_STREQ("", blended.group);
    // The trunk number column of the blended record shows no text.
    EXPECT_EQ(QString(), ListTraits<UDTrunk>::CellText(blended, 0, context_, false, false));
    // Only the carrier is set, so after applying, every row must keep its group and trunk number.
    blended.carrier = 4;
    list.ApplyToRows({0, 1, 2}, blended);
    const char* groups[] = {"North", "South", "West"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(4, list.Records()[i].carrier);
        EXPECT_STREQ(groups[i], list.Records()[i].group);
        EXPECT_EQ(static_cast<uint32_t>(i + 1), list.Records()[i].trunk);
    }
}

// --- Validation --------------------------------------------------------------------------

TEST_F(RecordListTest, ChecksDropIncompleteRecordsSilentlyAndWarnOfTheFirstDuplicate)
{
    builder_.User(201, "4711", "Anna", "Sales").User(202, "", "Bob", "Sales");
    builder_.Trunk(0, 0, "");
    builder_.Contact("0123*", "Star").Contact("999", "Nine");
    builder_.Project("555", "Bridge");
    struct Case {
        const char* what;
        std::function<bool()> check;
        bool stored;
        int message;  // 0: none
    };
    // Returns a check of a new employee with the given extension and code. own is the row being
    // edited, with -1 for a new record, and that row is left out of the duplicate search.
    const auto employee = [&](uint32_t ext, const char* code, int own = -1) {
        return [=, this] {
            return CheckEmployee(test::MakeUser(ext, code, "", ""), own, data_, notifier_);
        };
    };
    const Case cases[] = {
        {"only an account code", employee(kNoExtension, "4712"), true, 0},
        {"neither extension nor code", employee(kNoExtension, ""), false, 0},
        {"extension taken", employee(202, ""), false, kStrDuplicateExtension},
        // Record order first: Anna's code clashes before Bob's extension is reached.
        {"code of an earlier record", employee(202, "4711"), false, kStrDuplicateAccountCode},
        {"new extension, code taken", employee(203, "4711"), false, kStrDuplicateAccountCode},
        {"its own row is skipped", employee(201, "4711", 0), true, 0},
        {"trunk 0 again",
         [&] { return CheckTrunk(test::MakeTrunk(0, 1, ""), -1, data_, notifier_); }, false,
         kStrDuplicateTrunk},
        {"01234 under 0123*",
         [&] { return CheckContact(test::MakeContact("01234", ""), -1, data_, notifier_); }, false,
         kStrDuplicateNumber},
        {"0123 is shorter",
         [&] { return CheckContact(test::MakeContact("0123", ""), -1, data_, notifier_); }, true,
         0},
        {"empty number",
         [&] { return CheckContact(test::MakeContact("", "N"), -1, data_, notifier_); }, false, 0},
        {"project code taken",
         [&] { return CheckProject(test::MakeProject("555", ""), -1, data_, notifier_); }, false,
         kStrDuplicateAccountCode},
        {"project code prefix",
         [&] { return CheckProject(test::MakeProject("55", ""), -1, data_, notifier_); }, true, 0},
    };
    // Each case starts with no messages. A case rejected for a duplicate must leave exactly one
    // warning, while a record without a key is rejected with no message.
    for (const Case& c : cases) {
        notifier_.messages.clear();
        EXPECT_EQ(c.stored, c.check()) << c.what;
        if (c.message == 0) {
            EXPECT_TRUE(notifier_.messages.empty()) << c.what;
        } else {
            ASSERT_EQ(1u, notifier_.messages.size()) << c.what;
            EXPECT_EQ(c.message, notifier_.messages[0].id) << c.what;
            EXPECT_EQ(MessageIcon::Warning, notifier_.messages[0].icon) << c.what;
        }
    }
}

TEST_F(RecordListTest, AddAndReplaceStoreOnlyWhatPassesTheCheck)
{
    builder_.User(201, "", "Anna", "Sales").User(202, "", "Bob", "Sales");
    RecordListOf<UDUser> list(data_, context_);
    // Extension 202 already belongs to Bob, so the add is refused with a warning and the list
    // keeps its two records.
    EXPECT_FALSE(list.Add(test::MakeUser(202, "", "Copy", ""), notifier_));
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(MessageIcon::Warning, notifier_.messages[0].icon);
    EXPECT_TRUE(list.Add(test::MakeUser(203, "", "Cleo", ""), notifier_));
    EXPECT_EQ(3, list.Count());
    // The lookup record has only the extension filled, and row 2 is still found.
    EXPECT_EQ(2, list.RowOfKey(test::MakeUser(203, "", "", "")));

    // Row 1 keeps its own extension 202, which passes because the replaced row is skipped in the
    // check.
    EXPECT_TRUE(list.Replace(1, test::MakeUser(202, "9", "Bob", "Board"), notifier_));
    EXPECT_STREQ("Board", data_.users[1].department);
    // Taking Anna's 201 fails, and row 1 keeps extension 202.
    EXPECT_FALSE(list.Replace(1, test::MakeUser(201, "", "Bob", ""), notifier_));
    EXPECT_EQ(202u, data_.users[1].extension);
    EXPECT_EQ(3, list.Count());
}

// --- Cells, sorting, deleting ------------------------------------------------------------

TEST_F(RecordListTest, CellTextsFollowTheLineNumberForms)
{
    builder_.Carrier(1, "Telco")
        .User(7, "4711", "Anna", "Sales", 90)
        .User(kNoExtension, "1", "", "", 100);
    builder_.Trunk(3, 1, "Main").Trunk(4, 9, "Bad");
    ListContext padded(data_, 2, 3);
    RecordListOf<UDUser> users(data_, padded);
    RecordListOf<UDTrunk> trunks(data_, padded);
    EXPECT_EQ(QStringLiteral("007"), users.CellText(0, 0));
    EXPECT_EQ(QStringLiteral("4711"), users.CellText(0, 1));
    EXPECT_EQ(QStringLiteral("90%"), users.CellText(0, 4));
    // Row 1 has no extension and a modifier of 100, and both cells are empty. A row past the end
    // also gives an empty text.
    EXPECT_EQ(QString(), users.CellText(1, 0));
    EXPECT_EQ(QString(), users.CellText(1, 4));
    EXPECT_EQ(QString(), users.CellText(5, 0));
    EXPECT_EQ(QStringLiteral("0003"), trunks.CellText(0, 0));
    EXPECT_EQ(QStringLiteral("Telco"), trunks.CellText(0, 2));
    // The database has no carrier 9, so the carrier cell is empty.
    EXPECT_EQ(QString(), trunks.CellText(1, 2));
}

TEST_F(RecordListTest, SortKeepsRowsFindableByTheirPrimaryKey)
{
    builder_.User(30, "", "Cleo", "A").User(10, "", "Anna", "B").User(20, "", "Bob", "A");
    RecordListOf<UDUser> list(data_, context_);
    // Bob is copied before sorting, because the sort moves records within data_.users.
    const UDUser bob = data_.users[2];
    // With true, the names come out descending, Cleo first, and Bob lands in row 1.
    list.Sort(kUserByName, true);
    EXPECT_STREQ("Cleo", data_.users[0].name);
    EXPECT_EQ(1, list.RowOfKey(bob));
    list.Sort(kUserByDepartment, false);
    // Departments ascend, A before B, and within A the expected order puts Bob before Cleo.
    EXPECT_EQ((std::vector<uint32_t>{20, 30, 10}),
              (std::vector<uint32_t>{data_.users[0].extension, data_.users[1].extension,
                                     data_.users[2].extension}));
    EXPECT_EQ(0, list.RowOfKeyOf(0));
}

TEST_F(RecordListTest, RemoveRowsKeepsTheOrderOfTheOthers)
{
    for (const char* n : {"1", "2", "3", "4", "5"})
        builder_.Contact(n, "");
    RecordListOf<UDContact> list(data_, context_);
    // Removing rows 0, 2 and 3 of five leaves numbers 2 and 5 in their old order.
    list.RemoveRows({0, 2, 3});
    ASSERT_EQ(2, list.Count());
    EXPECT_STREQ("2", data_.contacts[0].number);
    EXPECT_STREQ("5", data_.contacts[1].number);
    list.RemoveRows({0, 1});
    EXPECT_EQ(0, list.Count());
}

TEST_F(RecordListTest, BulkDeleteInALargePhoneBookMarksAndCompacts)
{
    // Numbers run from 100000, so removing every even row should leave 100001, 100003 and so on.
    for (int i = 0; i < 2100; ++i)
        builder_.Contact(QByteArray::number(100000 + i).constData(), "");
    data_.contacts[5].mark = 1;  // a stale mark from the file is not a selection
    RecordListOf<UDContact> list(data_, context_);
    Rows rows;
    for (int i = 0; i < 2100; i += 2)
        rows.push_back(i);
    list.RemoveRows(rows);
    ASSERT_EQ(1050, list.Count());
    // Row 5 is among the survivors, so its stale mark must not have removed it. Survivor i holds
    // 100001 + 2i.
    for (int i = 0; i < 1050; ++i)
        ASSERT_EQ(QByteArray::number(100001 + 2 * i), QByteArray(data_.contacts[i].number)) << i;
}

}  // namespace
}  // namespace korvel
