#include "core/settings/record_sort.h"

#include "core/platform/ansi.h"
#include "core/settings/wildcards.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>

namespace korvel {
namespace {

template <class T>
int Num(T a, T b)
{
    return (a > b) - (a < b);
}

template <std::size_t N>
int Bytes(const char (&a)[N], const char (&b)[N])
{
    return std::strncmp(a, b, N);
}

// Amounts closer than 0.0001 count as equal; out-of-range values are pinned so the
// conversion stays defined.
int64_t RateUnits(double amount)
{
    const double scaled = amount * 10000.0;
    if (scaled != scaled)
        return 0;
    if (scaled >= 9.0e18)
        return std::numeric_limits<int64_t>::max();
    if (scaled <= -9.0e18)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(scaled);
}

QCollator LocaleCollator()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

// Sort keys are computed once per record so the sort itself compares bytes, not texts.
template <class T, class Field>
std::vector<QCollatorSortKey> CollationKeys(const std::vector<T>& set, Field field)
{
    const QCollator collator = LocaleCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(set.size());
    for (const T& record : set)
        keys.push_back(collator.sortKey(AnsiToQString(field(record))));
    return keys;
}

// compare(i, j) -> negative, 0 or positive for records i and j. stable_sort because the
// wildcard comparison is no strict weak order, and std::sort may then run past the range.
template <class T, class Compare>
void SortByChain(std::vector<T>& set, bool descending, Compare compare)
{
    const std::size_t n = set.size();
    if (n < 2)
        return;
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const int c = compare(a, b);
        return descending ? c > 0 : c < 0;
    });
    std::vector<T> sorted;
    sorted.reserve(n);
    for (uint32_t i : order)
        sorted.push_back(set[i]);
    set.swap(sorted);
}

}  // namespace

int CompareRateKey(const UDRateBlock& a, const UDRateBlock& b)
{
    if (const int c = Num(RateUnits(a.initialCharge), RateUnits(b.initialCharge)))
        return c;
    for (int p = 0; p < 4; ++p) {
        if (const int c = Num(RateUnits(a.period[p].rate), RateUnits(b.period[p].rate)))
            return c;
    }
    return 0;
}

void SortRecordSet(std::vector<UDHoliday>& set, int, bool descending)
{
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        const UDHoliday& a = set[i];
        const UDHoliday& b = set[j];
        if (const int c = Num(a.year, b.year))
            return c;
        if (const int c = Num(a.month, b.month))
            return c;
        return Num(a.day, b.day);
    });
}

void SortRecordSet(std::vector<UDUser>& set, int column, bool descending)
{
    std::vector<QCollatorSortKey> names, departments;
    if (column == kUserByName || column == kUserByDepartment) {
        names = CollationKeys(
            set, [](const UDUser& u) -> const auto& { return u.name; });
        departments = CollationKeys(
            set, [](const UDUser& u) -> const auto& { return u.department; });
    }
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        const UDUser& a = set[i];
        const UDUser& b = set[j];
        int c = 0;
        switch (column) {
        case kUserByAccountCode: c = Bytes(a.accountCode, b.accountCode); break;
        case kUserByName:
            c = names[i].compare(names[j]);
            if (c == 0)
                c = departments[i].compare(departments[j]);
            break;
        case kUserByDepartment:
            c = departments[i].compare(departments[j]);
            if (c == 0)
                c = names[i].compare(names[j]);
            break;
        case kUserByCostModifier: c = Num(a.costModifier, b.costModifier); break;
        default: break;
        }
        return c != 0 ? c : Num(a.extension, b.extension);
    });
}

void SortRecordSet(std::vector<UDTrunk>& set, int column, bool descending)
{
    std::vector<QCollatorSortKey> groups;
    if (column == kTrunkByGroup)
        groups = CollationKeys(
            set, [](const UDTrunk& t) -> const auto& { return t.group; });
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        const UDTrunk& a = set[i];
        const UDTrunk& b = set[j];
        int c = 0;
        if (column == kTrunkByGroup)
            c = groups[i].compare(groups[j]);
        else if (column == kTrunkByCarrier)
            c = Num(a.carrier, b.carrier);
        return c != 0 ? c : Num(a.trunk, b.trunk);
    });
}

void SortRecordSet(std::vector<UDContact>& set, int column, bool descending)
{
    std::vector<QCollatorSortKey> names;
    if (column == kContactByName)
        names = CollationKeys(
            set, [](const UDContact& c) -> const auto& { return c.name; });
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        int c = 0;
        if (column == kContactByName)
            c = names[i].compare(names[j]);
        return c != 0 ? c : CompareWithWildcards(set[i].number, set[j].number);
    });
}

void SortRecordSet(std::vector<UDProject>& set, int column, bool descending)
{
    std::vector<QCollatorSortKey> names;
    if (column == kProjectByName)
        names = CollationKeys(
            set, [](const UDProject& p) -> const auto& { return p.name; });
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        int c = 0;
        if (column == kProjectByName)
            c = names[i].compare(names[j]);
        return c != 0 ? c : Bytes(set[i].accountCode, set[j].accountCode);
    });
}

void SortRecordSet(std::vector<UDPrefix>& set, int column, bool descending)
{
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        const UDPrefix& a = set[i];
        const UDPrefix& b = set[j];
        int c = 0;
        switch (column) {
        case kPrefixByIntlCode: c = Bytes(a.intlCode, b.intlCode); break;
        case kPrefixByCallType: c = Num(a.callType, b.callType); break;
        case kPrefixByCarrierChange: c = Num(a.changeCarrierTo, b.changeCarrierTo); break;
        default: break;
        }
        return c != 0 ? c : CompareWithWildcards(a.prefix, b.prefix);
    });
}

void SortRecordSet(std::vector<UDDestination>& set, int column, bool descending, int carrier)
{
    if (carrier < 0 || carrier >= kCarrierCount)
        carrier = 0;
    std::vector<QCollatorSortKey> countries, cities;
    if (column == kDestinationByCountry)
        countries = CollationKeys(
            set, [](const UDDestination& d) -> const auto& { return d.country; });
    if (column == kDestinationByCountry || column == kDestinationByCity)
        cities = CollationKeys(
            set, [](const UDDestination& d) -> const auto& { return d.city; });
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        const UDDestination& a = set[i];
        const UDDestination& b = set[j];
        int c = 0;
        if (column == kDestinationByCountry) {
            c = countries[i].compare(countries[j]);
            if (c == 0)
                c = cities[i].compare(cities[j]);
        } else if (column == kDestinationByCity) {
            c = cities[i].compare(cities[j]);
        } else if (column >= kDestinationByRate) {
            c = CompareRateKey(a.rate[carrier], b.rate[carrier]);
        }
        return c != 0 ? c : Bytes(a.code, b.code);
    });
}

}  // namespace korvel
