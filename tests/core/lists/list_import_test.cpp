/*
 * Tests how record lists read and write semicolon-separated text files through the ListFixture
 * helpers. It covers the parsing of employee, trunk, contact and project columns, and how the add,
 * update and delete-all options choose what happens to each line. It also covers the single
 * question asked when an import of contacts runs past two thousand lines, and the cell texts
 * written on export. Each test fills data_ through the builder, wraps it in a RecordListOf, and
 * checks the returned counts together with the stored fields.
 */
#include "core/lists/record_list.h"

#include "core/lists/list_fixture.h"
#include "core/resources/string_ids.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using test::ImportCounts;

class ListImportTest : public test::ListFixture {};

TEST_F(ListImportTest, EmployeeColumnsAreParsedByTheirRules)
{
    RecordListOf<UDUser> list(data_, context_);
    const ImportCounts counts = Import(list,
                                       " 305 ;12AB34;Anna;Sales;90\n"
                                       "-4;1234567890123456789;Bob;;-5\n"
                                       ";;Nobody;Sales;100\n"  // neither extension nor code
                                       "  ;AB;Nobody;;\n"      // no leading digit: no code
                                       "306;;Short line\n"     // misses two columns
                                       "307;;Cleo\xe9;;abc\n",
                                       Options(5));
    // Only the three stored lines count as processed. The line with neither key, the line without
    // a leading digit and the short line are dropped without being counted.
    EXPECT_EQ((ImportCounts{3, 3, 0}), counts);
    ASSERT_EQ(3u, data_.users.size());
    // The spaces around 305 are ignored, and the code 12AB34 keeps only its leading digits 12.
    EXPECT_EQ(305u, data_.users[0].extension);
    EXPECT_STREQ("12", data_.users[0].accountCode);
    EXPECT_STREQ("Sales", data_.users[0].department);
    EXPECT_EQ(90, data_.users[0].costModifier);
    EXPECT_EQ(0u, data_.users[1].extension);
    // The nineteen-digit code keeps its first fifteen digits. The negative extension becomes 0 and
    // the negative modifier becomes 0.
    EXPECT_STREQ("123456789012345", data_.users[1].accountCode);
    EXPECT_EQ(0, data_.users[1].costModifier);
    // The name's byte above 127 is stored unchanged, and the text abc in the modifier column gives
    // 0.
    EXPECT_STREQ("Cleo\xe9", data_.users[2].name);
    EXPECT_EQ(0, data_.users[2].costModifier);
}

TEST_F(ListImportTest, EmployeeUpdateWritesOnlyActiveNonKeyColumns)
{
    builder_.User(201, "77", "Anna", "Sales", 100).User(kNoExtension, "4711", "Bob", "Support");
    RecordListOf<UDUser> list(data_, context_);
    // All five columns: extension 201 matches and its code stays.
    EXPECT_EQ((ImportCounts{1, 0, 1}), Import(list, "201;;John;Board;90\n", Options(5)));
    EXPECT_STREQ("John", data_.users[0].name);
    EXPECT_STREQ("Board", data_.users[0].department);
    EXPECT_EQ(90, data_.users[0].costModifier);
    EXPECT_STREQ("77", data_.users[0].accountCode);

    // Without the department and modifier columns; an account code finds Bob.
    const TextTableOptions three = Options(5, [](TextTableOptions& o) {
        o.positions[3].active = false;
        o.positions[4].active = false;
    });
    // Extension 999 belongs to no employee, so the line reaches Bob only through his code, and he
    // keeps kNoExtension. The second line renames Anna, while the inactive columns leave her Board
    // and 90 in place.
    EXPECT_EQ((ImportCounts{2, 0, 2}), Import(list, "999;4711;Robert\n201;;Jo\n", three));
    EXPECT_STREQ("Robert", data_.users[1].name);
    EXPECT_STREQ("Support", data_.users[1].department);
    EXPECT_EQ(kNoExtension, data_.users[1].extension);
    EXPECT_STREQ("Jo", data_.users[0].name);
    EXPECT_STREQ("Board", data_.users[0].department);
    EXPECT_EQ(90, data_.users[0].costModifier);

    // A file without the modifier column adds employees with an unchanged cost.
    EXPECT_EQ((ImportCounts{1, 1, 0}), Import(list, "400;;New\n", three));
    // The new employee at index 2 is expected to hold 100 even though no column supplied a
    // modifier.
    EXPECT_EQ(100, data_.users[2].costModifier);
}

TEST_F(ListImportTest, OptionsDecideBetweenAddingUpdatingAndStartingAfresh)
{
    builder_.Project("555", "Bridge");
    RecordListOf<UDProject> list(data_, context_);
    const QByteArray file = "555;Tunnel\n556;Road\n";
    const TextTableOptions neither = Options(2, [](TextTableOptions& o) {
        o.addNew = false;
        o.updateExisting = false;
    });
    // With both options off, each line is still counted as processed, but nothing is added or
    // changed.
    EXPECT_EQ((ImportCounts{2, 0, 0}), Import(list, file, neither));
    ASSERT_EQ(1, list.Count());
    EXPECT_STREQ("Bridge", data_.projects[0].name);

    const TextTableOptions fresh = Options(2, [](TextTableOptions& o) { o.deleteAll = true; });
    // deleteAll removes Bridge first, so 555 comes back as the new record Tunnel and all three
    // lines count as additions. The nineteen-digit code is cut to fifteen digits.
    EXPECT_EQ((ImportCounts{3, 3, 0}), Import(list, "1234567890123456789;Long\n" + file, fresh));
    ASSERT_EQ(3, list.Count());
    EXPECT_STREQ("123456789012345", data_.projects[0].accountCode);
    EXPECT_STREQ("Tunnel", data_.projects[1].name);
}

TEST_F(ListImportTest, TrunkCarrierNamesMustMatchExactly)
{
    builder_.Carrier(0, "First").Carrier(3, "Telco").Trunk(5, 0, "Old");
    RecordListOf<UDTrunk> list(data_, context_);
    // Trunk 5 already exists and is updated. TELCO differs from Telco only in case and gets
    // carrier 0, the same as Unknown. The negative trunk number becomes 0.
    EXPECT_EQ((ImportCounts{4, 3, 1}), Import(list,
                                              "5;North;Telco\n"
                                              "6;South;TELCO\n"
                                              "-7;;Telco\n"
                                              "8;;Unknown\n",
                                              Options(3)));
    ASSERT_EQ(4, list.Count());
    EXPECT_EQ(3, data_.trunks[0].carrier);
    EXPECT_STREQ("North", data_.trunks[0].group);
    EXPECT_EQ(0, data_.trunks[1].carrier);
    EXPECT_EQ(0u, data_.trunks[2].trunk);
    EXPECT_EQ(3, data_.trunks[2].carrier);
    EXPECT_EQ(0, data_.trunks[3].carrier);
}

TEST_F(ListImportTest, ContactNumbersKeepTheirLeadingDigitsAndWildcards)
{
    builder_.Contact("0301*", "Old");
    RecordListOf<UDContact> list(data_, context_);
    // 03015 falls under the wildcard 0301* and updates that record while keeping its stored
    // number. 089-123 is stored as 089. The line -1 is neither stored nor counted.
    EXPECT_EQ((ImportCounts{2, 1, 1}), Import(list,
                                              "03015;Matches the wildcard\n"
                                              "089-123;Cut at the dash\n"
                                              "-1;Skipped\n",
                                              Options(2)));
    ASSERT_EQ(2, list.Count());
    EXPECT_STREQ("Matches the wildcard", data_.contacts[0].name);
    EXPECT_STREQ("0301*", data_.contacts[0].number);
    EXPECT_STREQ("089", data_.contacts[1].number);
}

// --- The large phone book ----------------------------------------------------------------

QByteArray Contacts(int first, int count)
{
    // Builds count lines numbered consecutively from first, each with the name Name.
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray::number(first + i) + ";Name\n";
    return bytes;
}

TEST_F(ListImportTest, ALargeImportAsksOnceAtTheLineAfterTheTwoThousandth)
{
    // Runs the same import once for each answer, clearing the contacts and the recorded questions
    // so that both runs start alike.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        data_.contacts.clear();
        notifier_.questions.clear();
        notifier_.answer = yes;
        RecordListOf<UDContact> list(data_, context_);
        const ImportCounts counts = Import(list, Contacts(100000, 3000), Options(2));
        // Exactly one question is expected for 3000 lines. The answer No keeps the first 2000
        // contacts, and the answer Yes takes all of them.
        EXPECT_EQ((std::vector<int>{kStrLargeContactImport}), notifier_.questions);
        EXPECT_EQ(yes ? 3000 : 2000, list.Count());
        EXPECT_EQ(yes ? 3000 : 2000, counts.added);
    }
}

TEST_F(ListImportTest, ALargeImportRemovesRepeatedNumbersAtTheEnd)
{
    notifier_.answer = true;
    RecordListOf<UDContact> list(data_, context_);
    std::vector<int> progress;
    // Records each count the import reports. The expected values are 0, then every 500 up to 2500.
    list.SetImportProgress([&](int count) { progress.push_back(count); });
    const QByteArray file = Contacts(200000, 2500) + "100;First\n" + "100;Again\n";
    const ImportCounts counts = Import(list, file, Options(2));
    // Both lines for number 100 count as added. The repeat is removed only after the import,
    // leaving 2501 records with 100 in the first row.
    EXPECT_EQ((ImportCounts{2502, 2502, 0}), counts);
    ASSERT_EQ(2501, list.Count());
    EXPECT_STREQ("100", data_.contacts[0].number);
    EXPECT_STREQ("200000", data_.contacts[1].number);
    EXPECT_EQ((std::vector<int>{0, 500, 1000, 1500, 2000, 2500}), progress);
}

// --- Export ------------------------------------------------------------------------------

TEST_F(ListImportTest, ExportWritesTheCellTextsInListOrder)
{
    builder_.Carrier(1, "Telco")
        .User(7, "4711", "Anna", "Sales", 90)
        .User(kNoExtension, "12", "Bob", "", 100);
    builder_.Trunk(3, 1, "Main");
    builder_.Contact("0301*", "Star").Project("", "No code");
    // With this context, extension 7 is written as 007 and trunk 3 as 03 in the expected output.
    ListContext padded(data_, 2, 1);
    RecordListOf<UDUser> users(data_, padded);
    const auto excel = [](bool on) {
        return test::ListFixture::Options(5, [on](TextTableOptions& o) { o.excelFriendly = on; });
    };
    // The Excel-friendly form appends the byte \xa0 to each account code. Modifier 90 is written
    // as 90%, while Bob's missing extension and his modifier of 100 leave empty cells.
    EXPECT_EQ(QByteArray("007;4711\xa0;Anna;Sales;90%\n;12\xa0;Bob;;\n"),
              Export(users, excel(true)));
    EXPECT_EQ(QByteArray("007;4711;Anna;Sales;90%\n;12;Bob;;\n"), Export(users, excel(false)));
    const std::vector<int> second{1};
    // With a rows vector, only the listed rows are written; here that is row 1.
    EXPECT_EQ(QByteArray(";12;Bob;;\n"), Export(users, excel(false), &second));

    const TextTableOptions two = Options(2, [](TextTableOptions& o) { o.excelFriendly = true; });
    // The Excel-friendly trunk line adds nothing to 03, while the contact number 0301* gets the
    // extra byte. The project without a code writes an empty first cell.
    EXPECT_EQ(QByteArray("03;Main;Telco\n"),
              Export(RecordListOf<UDTrunk>(data_, padded),
                     Options(3, [](TextTableOptions& o) { o.excelFriendly = true; })));
    EXPECT_EQ(QByteArray("0301*\xa0;Star\n"), Export(RecordListOf<UDContact>(data_, padded), two));
    EXPECT_EQ(QByteArray(";No code\n"), Export(RecordListOf<UDProject>(data_, padded), two));
}

}  // namespace
}  // namespace korvel
