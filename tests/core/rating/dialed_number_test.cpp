// The display edits of a dialed number stay inside its 31 characters and never lose a digit.
#include "core/rating/dialed_number.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace korvel {
namespace {

std::string Digits(const char* text)
{
    std::string out;
    for (; *text; ++text)
        if (*text != '-')
            out += *text;
    return out;
}

TEST(DialedNumber, InsertDashShiftsTheRestAndRefusesAFullField)
{
    char number[32] = "0049301234";
    EXPECT_TRUE(InsertDash(number, 2));
    EXPECT_STREQ("00-49301234", number);
    EXPECT_TRUE(InsertDash(number, 11));
    EXPECT_STREQ("00-49301234-", number);

    char full[32];
    std::memset(full, '5', 31);
    full[31] = 0;
    EXPECT_FALSE(InsertDash(full, 3));
    EXPECT_EQ(std::string(31, '5'), full);
}

struct UsaCase {
    const char* number;
    const char* expected;
};

TEST(DialedNumber, UsaFormatKeepsEveryDigit)
{
    const std::string d29 = "1" + std::string(28, '2');
    const std::string d30 = "1" + std::string(29, '2');
    const std::string d31 = "1" + std::string(30, '2');
    const std::string e29 = "1-222-" + std::string(25, '2');
    const std::string e30 = "1-" + std::string(29, '2');  // only the first dash fits
    const UsaCase cases[] = {
        {"12125551234", "1-212-5551234"},
        {"1-212-5551234", "1-212-5551234"},
        {"121-2555-1234", "1-212-5551234"},
        {"1212555123456789", "1-212-555123456789"},  // longer than 15: nothing cut
        {d29.c_str(), e29.c_str()},
        {d30.c_str(), e30.c_str()},
        {d31.c_str(), d31.c_str()},  // a full field has no room for any dash
    };
    for (const UsaCase& c : cases) {
        char number[32] = {};
        std::strncpy(number, c.number, 31);
        FormatUsaNumber(number);
        EXPECT_STREQ(c.expected, number) << c.number;
        EXPECT_EQ(Digits(c.number), Digits(number));
    }
}

}  // namespace
}  // namespace korvel
