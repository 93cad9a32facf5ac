// The names the collector gives call files, and the extension that makes a path a call file.
#include "core/calls/call_file_names.h"
#include "core/format/texts.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Months and days are padded to two digits and years to four, so 987 and 1 give "0987_01.kvl".
// Every name made this way must also be recognised as the collector's.
TEST(CallFileNames, MonthlyAndDailyNamesArePaddedAndRecognised)
{
    struct {
        QString made;
        const char* expected;
    } const cases[] = {
        {MonthlyCallFileName(2024, 3), "2024_03.kvl"},
        {MonthlyCallFileName(2024, 12), "2024_12.kvl"},
        {MonthlyCallFileName(987, 1), "0987_01.kvl"},
        {DailyCallFileName(2024, 3, 5), "2024_03_05.kvl"},
        {DailyCallFileName(1999, 12, 31), "1999_12_31.kvl"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QString::fromLatin1(c.expected), c.made);
        EXPECT_TRUE(IsCollectorCallFileName(c.made)) << c.expected;
    }
}

// A name qualifies only as exactly YYYY_MM or YYYY_MM_DD plus the extension, in any letter case.
// "2024_3" and "24_03" fail on width, "2024_03_15_01" fails on the number of parts, and any
// prefix, trailing text, other separator or folder part fails too.
TEST(CallFileNames, OnlyTheCollectorsTwoFormsAreItsNames)
{
    struct {
        const char* name;
        bool collector;
    } const cases[] = {
        {"2024_03.kvl", true},
        {"2024_03_15.KVL", true},
        {"2024_03.Kvl", true},
        {"2024_3.kvl", false},
        {"24_03.kvl", false},
        {"2024_03_1.kvl", false},
        {"2024_03_15_01.kvl", false},
        {"2024-03.kvl", false},
        {"x2024_03.kvl", false},
        {"2024_03.kvl.bak", false},
        {"2024_03.kvlx", false},
        {"2024_03", false},
        {"Calls/2024_03.kvl", false},  // a bare name, not a path
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.collector, IsCollectorCallFileName(QString::fromLatin1(c.name))) << c.name;
}

// Only the end of the whole path counts, in any case. "/data.kvl/calls" fails because the
// extension sits in a folder name, and a bare "kvl" fails because it has no dot before it.
TEST(CallFileNames, AnyPathEndingInTheExtensionIsACallFile)
{
    struct {
        const char* path;
        bool callFile;
    } const cases[] = {
        {"/data/2024_03.kvl", true},
        {"/data/Copy of March.KVL", true},
        {"relative/saved.kvl", true},
        {"a.txt.kvl", true},
        {"/data/2024_03.kvl.txt", false},
        {"/data.kvl/calls", false},
        {"kvl", false},
        {"from=\"previous\" report=\"summary\"", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.callFile, HasCallFileSuffix(QString::fromLatin1(c.path))) << c.path;
}

// The file dialogs name the same extension as the files are given.
TEST(CallFileNames, FileDialogsOfferTheSameExtension)
{
    // The suffix constant has no dot, while the dialog extension includes one.
    EXPECT_EQ(QLatin1Char('.') + QLatin1String(kCallFileSuffix), FileKindExtension(kFileCalls));
}

}  // namespace
}  // namespace korvel
