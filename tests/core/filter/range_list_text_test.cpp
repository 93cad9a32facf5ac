// The text form of the extension and trunk range lists, read and shown back.
#include "core/filter/range_list_text.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace korvel {
namespace {

using Ranges = std::vector<std::pair<int32_t, int32_t>>;

struct Parsed {
    int32_t count = -7;
    int32_t lower[8];
    int32_t upper[8];
};

Parsed Parse(const QString& text)
{
    Parsed p;
    std::fill(std::begin(p.lower), std::end(p.lower), 77);
    std::fill(std::begin(p.upper), std::end(p.upper), 77);
    ParseRangeList(text, p.count, p.lower, p.upper, 8);
    return p;
}

Ranges RangesOf(const Parsed& p)
{
    Ranges r;
    for (int i = 0; i < p.count; ++i)
        r.emplace_back(p.lower[i], p.upper[i]);
    return r;
}

QString Plain(int32_t n) { return QString::number(n); }

struct Case {
    const char* text;
    Ranges ranges;
    const char* shown;  // how the stored list reads back
};

TEST(RangeListText, ParsesItemsAndShowsThemBack)
{
    const Case cases[] = {
        {"100-199,205,300-,-50",
         {{100, 199}, {205, 205}, {300, -1}, {-1, 50}},
         "100-199,205,300-,-50"},
        {"", {}, ""},
        {",,7,,", {{7, 7}}, "7"},
        {"1-2-3,4", {{4, 4}}, "4"},  // more than one "-": skipped
        {"1,2,3,4,5,6,7,8,9,10",
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}},
         "1,2,3,4,5,6,7,8"},            // a ninth item is ignored
        {"-", {{-1, -1}}, ""},          // both bounds open: shows nothing
        {"12x-4y", {{12, 4}}, "12-4"},  // leading digits only
        {"abc", {{0, 0}}, "0"},         // no digits reads as 0
        {"5-5", {{5, 5}}, "5"},
        {"99999999999", {{INT32_MAX, INT32_MAX}}, "2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Parsed p = Parse(QString::fromLatin1(c.text));
        EXPECT_EQ(c.ranges, RangesOf(p));
        for (int i = p.count; i < 8; ++i) {
            EXPECT_EQ(0, p.lower[i]);  // cleared, not left over
            EXPECT_EQ(0, p.upper[i]);
        }
        EXPECT_EQ(QString::fromLatin1(c.shown), RangeListText(p.count, p.lower, p.upper, Plain));
    }
}

TEST(RangeListText, ShowsNumbersInTheBoxFormat)
{
    const int32_t lower[] = {7, -1};
    const int32_t upper[] = {12, 3};
    const auto padded = [](int32_t n) { return QString::asprintf("%03d", n); };
    EXPECT_EQ(QStringLiteral("007-012,-003"), RangeListText(2, lower, upper, padded));
}

}  // namespace
}  // namespace korvel
