/*
 * Checks the built-in string table behind BuiltInText. Entries must be in strictly ascending id
 * order, and every text must be non-empty and survive Windows-1252. A look-up returns the stored
 * text for ids that are present and an empty string for any other id. Further tests pin, character
 * for character, the texts that carry format placeholders or line feeds, and confirm that numbered
 * id ranges have no gaps.
 */
#include "core/resources/string_table.h"

#include "core/platform/ansi.h"
#include "core/resources/string_ids.h"

#include <gtest/gtest.h>

#include <cstring>

namespace korvel {
namespace {

TEST(StringTable, IdsStrictlyAscending)
{
    const auto table = StringTable();
    ASSERT_FALSE(table.empty());
    // A strict less-than also rules out duplicate ids, which a plain sort check would let through.
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].id, table[i].id) << "at entry " << i;
}

// The base catalogue is written in Windows-1252, so every text must survive that code page.
TEST(StringTable, EveryTextIsNonEmptyWindows1252)
{
    for (const StringEntry& e : StringTable()) {
        ASSERT_NE(nullptr, e.text) << e.id;
        EXPECT_NE('\0', e.text[0]) << e.id;
        const QString text = QString::fromUtf8(e.text);
        // The buffer has one byte more than the UTF-8 length. Each Windows-1252 character takes
        // one byte, and never more bytes than its UTF-8 form, so the converted text plus its NUL
        // always fits.
        std::vector<char> ansi(std::strlen(e.text) + 1);
        QStringToAnsi(text, ansi.data(), ansi.size());
        // The explicit size bounds how far the conversion back reads.
        EXPECT_EQ(text, AnsiToQString(ansi.data(), ansi.size())) << e.id;
    }
}

TEST(StringTable, BuiltInTextFindsEntriesAndIsEmptyOtherwise)
{
    EXPECT_EQ(QStringLiteral("Open calls database(s)\nOpen"), BuiltInText(57601));
    EXPECT_EQ(QStringLiteral(
                  "Database is missing or corrupt.\n\n%1\n\nPlease reinstall the application!"),
              BuiltInText(kStrDatabaseMissing));
    // Id 0, id -1, kStrLoadResultBase and one past the last id are all absent and must return
    // empty. The first and last entries prove that both ends of the table can be reached.
    EXPECT_TRUE(BuiltInText(0).isEmpty());
    EXPECT_TRUE(BuiltInText(-1).isEmpty());
    EXPECT_TRUE(BuiltInText(kStrLoadResultBase).isEmpty());  // result 0 has no message
    EXPECT_TRUE(BuiltInText(StringTable().back().id + 1).isEmpty());
    EXPECT_EQ(QString::fromUtf8(StringTable().front().text), BuiltInText(StringTable().front().id));
    EXPECT_EQ(QString::fromUtf8(StringTable().back().text), BuiltInText(StringTable().back().id));
}

TEST(StringTable, TextsThatCodeFormatsOrSplits)
{
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {kStrLoadResultBase + 1, "Error opening file!\n\n%1"},
        {kStrLoadResultBase + 2, "Loading failed - file is corrupt!\n\n%1\n"},
        {kStrImportCounts, "%d records processed\n\n%d records added\n%d records updated\n"},
        {kStrRecordsExported, "%d records exported"},
        {kStrTitleFileCount, " - %d files"},
        {kStrCallCountFormat, "%s calls"},
        {kStrRatePeriodTitle, "Rate #%d"},
        {kStrRateImportPeriodFirst, "Rate%d_Active"},
        {kStrTemplateReportTagMissing,
         "Report generator XML template parsing error!\nMain <report> tag not found.\n%1"},
        {kStrAppTitle, "Korvelion"},
        {kStrIdlePrompt, "Press F1 for Help"},
        {kStrUserDefinedType, "User defined"},
        {kStrApplyHolidays, "Holidays"},
        {kStrApplyWeekdays, "Weekdays"},
        {kStrFilterCallFiles, "Call database files"},
    };
    // Whole strings are compared, so a lost or added placeholder, line feed or space in any of
    // these texts fails.
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.text), BuiltInText(c.id)) << c.id;
}

// Column names are loaded as first id + column index, so every range must be complete.
TEST(StringTable, NumberedRangesAreComplete)
{
    // Each {first, count} pair covers ids first through first + count - 1. For example,
    // {kStrCallTypeLocal, 3} requires kStrCallTypeLocal, +1 and +2 each to have text.
    const struct {
        int first;
        int count;
    } ranges[] = {
        {kStrColumnTitleFirst, kStrColumnTitleCount},
        {kStrDirectionOutgoing, 2},
        {kStrCallTypeLocal, 3},
        {kStrDestFormCountryCity, 3},
        {kStrContactColumnFirst, 2},
        {kStrUserColumnFirst, kStrUserColumnCount},
        {kStrTrunkColumnFirst, kStrTrunkColumnCount},
        {kStrPrefixColumnFirst, kStrPrefixColumnCount},
        {kStrHolidayImportFirst, kStrHolidayImportCount},
        {kStrRateHistoryImportFirst, kStrRateHistoryImportCount},
        {kStrProjectColumnFirst, 2},
        {kStrRateColCode, 4},
        {kStrUnitUnit, 3},
        {kStrRateImportBlockFirst, kStrRateImportBlockCount},
        {kStrRateImportPeriodFirst, kStrRateImportPeriodCount},
    };
    for (const auto& r : ranges)
        for (int i = 0; i < r.count; ++i)
            EXPECT_FALSE(BuiltInText(r.first + i).isEmpty()) << r.first + i;
    // Column 18 is pinned to "Project", which ties that column index to its wording.
    EXPECT_EQ(QStringLiteral("Project"), BuiltInText(kStrColumnTitleFirst + 18));
}

}  // namespace
}  // namespace korvel
