// korvel-demo's command line: every value checked, defaults where nothing is given.
#include "tools/korvel_demo/demo_options.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

// Parse copies the arguments into a QStringList and passes 2025 and 6 as the current year and
// month, so a test that gives no --end always gets the same end month.
DemoOptionsResult Parse(std::initializer_list<const char*> args)
{
    QStringList list;
    for (const char* a : args)
        list << QString::fromUtf8(a);
    return ParseDemoOptions(list, 2025, 6);
}

TEST(DemoOptions, DefaultsNeedOnlyTheFolder)
{
    // Only --out is given, so every other field checked below must come from the parser's
    // defaults.
    const DemoOptionsResult r = Parse({"--out", "/tmp/x"});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_FALSE(r.help);
    EXPECT_EQ(QStringLiteral("/tmp/x"), r.options.outDir);
    EXPECT_EQ(20000u, r.options.calls);
    EXPECT_EQ(3, r.options.months);
    EXPECT_EQ(1u, r.options.seed);
    EXPECT_EQ(DemoProfile::Small, r.options.profile);
    EXPECT_EQ(2025, r.options.endYear);  // the current month
    EXPECT_EQ(6, r.options.endMonth);
}

TEST(DemoOptions, EveryOptionInBothSpellings)
{
    // Both the "--name=value" and "--name value" forms are mixed here, and the seed is 2^64-1, the
    // largest value a 64-bit seed can hold.
    const DemoOptionsResult r =
        Parse({"--out=d", "--calls", "10000000", "--months=12", "--seed", "18446744073709551615",
               "--profile=large", "--end", "1999-12"});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(QStringLiteral("d"), r.options.outDir);
    EXPECT_EQ(10000000u, r.options.calls);
    EXPECT_EQ(12, r.options.months);
    EXPECT_EQ(UINT64_MAX, r.options.seed);
    EXPECT_EQ(DemoProfile::Large, r.options.profile);
    EXPECT_EQ(1999, r.options.endYear);
    EXPECT_EQ(12, r.options.endMonth);
}

TEST(DemoOptions, HelpNeedsNoOtherOption)
{
    EXPECT_TRUE(Parse({"--help"}).help);
    // -h still sets help when it comes after other options.
    EXPECT_TRUE(Parse({"--out", "d", "-h"}).help);
    // Help counts as a successful parse even though --out is missing.
    EXPECT_TRUE(Parse({"-h"}).ok);
}

TEST(DemoOptions, BadArgumentsAreRefused)
{
    // Each case must be refused with a non-empty error. Among the --end cases, a one-digit month
    // is refused, and so is an end in 2100.
    const std::initializer_list<const char*> cases[] = {
        {},         // no folder
        {"--out"},  // value missing
        {"--out", ""},
        {"--out", "d", "--calls", "-1"},
        {"--out", "d", "--calls", "1000000001"},  // above the limit
        {"--out", "d", "--calls", "12x"},
        {"--out", "d", "--calls", "99999999999999999999999"},
        {"--out", "d", "--months", "0"},
        {"--out", "d", "--months", "241"},
        {"--out", "d", "--seed", "18446744073709551616"},  // 2^64
        {"--out", "d", "--profile", "medium"},
        {"--out", "d", "--end", "2024-13"},
        {"--out", "d", "--end", "2024-1"},
        {"--out", "d", "--end", "2100-01"},
        {"--out", "d", "--end", "1980-02", "--months", "3"},  // reaches into 1979
        {"--out", "d", "--verbose"},
        {"d"},
    };
    for (const auto& c : cases) {
        const DemoOptionsResult r = Parse(c);
        // The arguments are joined back into one line only so that a failure names the case that
        // caused it.
        QStringList shown;
        for (const char* a : c)
            shown << QString::fromUtf8(a);
        EXPECT_FALSE(r.ok) << shown.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(r.error.isEmpty()) << shown.join(QLatin1Char(' ')).toStdString();
    }
    // This is the boundary for the 1980-02 case above. Three months ending 1980-03 start at
    // 1980-01 and are accepted, while ending at 1980-02 reaches back to 1979-12 and is refused.
    EXPECT_TRUE(Parse({"--out", "d", "--end", "1980-03", "--months", "3"}).ok);
}

}  // namespace
}  // namespace korvel
