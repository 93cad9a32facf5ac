// The word-at-a-time length of a fixed text field answers as strnlen, whatever the bytes around
// the first NUL hold.
#include "core/settings/fixed_text.h"

#include <gtest/gtest.h>

#include <random>

namespace korvel {
namespace {

TEST(FixedTextLength, AgreesWithStrnlen)
{
    std::mt19937 rng(97);
    // Bytes that trip word tricks: 0x01 and 0x80..0xFF next to a NUL, and NULs after the first.
    const unsigned char alphabet[] = {0, 1, '0', '9', '*', 0x7F, 0x80, 0x81, 0xFF};
    for (int round = 0; round < 20000; ++round) {
        char text[32];
        for (char& c : text)
            c = static_cast<char>(alphabet[rng() % sizeof alphabet]);
        const std::size_t firstNul = rng() % 34;  // 32, 33: none forced
        for (std::size_t i = 0; i < sizeof text; ++i)
            if (text[i] == 0 && i != firstNul)
                text[i] = '5';
        if (firstNul < sizeof text)
            text[firstNul] = 0;
        if (rng() % 2 == 0)
            for (std::size_t i = firstNul + 1; i < sizeof text; ++i)
                text[i] = static_cast<char>(alphabet[rng() % sizeof alphabet]);
        ASSERT_EQ(strnlen(text, sizeof text), FixedTextLength(text)) << round;
    }
    char sixteen[16] = "123456789012345";
    EXPECT_EQ(15u, FixedTextLength(sixteen));
    sixteen[15] = '6';
    EXPECT_EQ(16u, FixedTextLength(sixteen));
}

}  // namespace
}  // namespace korvel
