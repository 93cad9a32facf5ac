/*
 * Packed byte layouts of a date and a minute-resolution date-time as stored records hold them. The
 * static assertions pin each size and offset, so changing a field's type or order fails to compile
 * instead of misreading records.
 */
#pragma once
// Dates and minute-resolution times as the stored records hold them.
#include <cstddef>
#include <cstdint>

namespace korvel {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "stored records are little-endian");

#pragma pack(push, 1)
struct PackedDate {
    uint16_t year;  // 0 in a holiday: every year
    uint8_t month;  // 1..12
    uint8_t day;

    // Memberwise comparison: a holiday's year 0 equals only another year 0, not every year.
    friend bool operator==(const PackedDate&, const PackedDate&) = default;
};

struct PackedDateTime {
    PackedDate date;
    uint8_t hour;
    uint8_t minute;

    friend bool operator==(const PackedDateTime&, const PackedDateTime&) = default;
};
#pragma pack(pop)

static_assert(sizeof(PackedDate) == 4);
static_assert(offsetof(PackedDate, year) == 0);
static_assert(offsetof(PackedDate, month) == 2);
static_assert(offsetof(PackedDate, day) == 3);
static_assert(sizeof(PackedDateTime) == 6);
static_assert(offsetof(PackedDateTime, date) == 0);
static_assert(offsetof(PackedDateTime, hour) == 4);
static_assert(offsetof(PackedDateTime, minute) == 5);

}  // namespace korvel
