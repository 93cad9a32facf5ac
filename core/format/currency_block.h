/*
 * Defines the 64-byte record for one currency as stored in the settings header, packed to byte
 * alignment. The static asserts fix its size and every field offset, so the struct matches the
 * stored bytes exactly.
 */
#pragma once
// The currency block of the settings header (main and alternative currency).
#include <cstddef>
#include <cstdint>

namespace korvel {

#pragma pack(push, 1)
struct UDCurrency {
    char symbol[8];
    char decimalSymbol[8];
    char groupSymbol[8];
    int32_t symbolPosition;  // 0 "$1.1", 1 "1.1$", 2 "$ 1.1", 3 "1.1 $"
    int32_t decimals;        // 0..9
    int32_t groupSize;       // digits per group, 0..9
    uint8_t reserved[28];
};
#pragma pack(pop)

static_assert(sizeof(UDCurrency) == 64);
static_assert(offsetof(UDCurrency, symbol) == 0);
static_assert(offsetof(UDCurrency, decimalSymbol) == 8);
static_assert(offsetof(UDCurrency, groupSymbol) == 16);
static_assert(offsetof(UDCurrency, symbolPosition) == 24);
static_assert(offsetof(UDCurrency, decimals) == 28);
static_assert(offsetof(UDCurrency, groupSize) == 32);
static_assert(offsetof(UDCurrency, reserved) == 36);

}  // namespace korvel
