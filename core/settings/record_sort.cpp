/*
 * Sorts each settings record set in place by a list column, all through one shared path. Texts
 * compared by collation are first turned into integer ranks. SortByChain then stable-sorts a
 * permutation of indices, using a comparator that reads records and ranks by their original
 * positions, and finally copies the records into that order. Each SortRecordSet overload builds
 * its column's comparison chain and ends it with a field that breaks ties. Rank vectors are filled
 * only for the columns that read them.
 */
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
#include <string_view>
#include <unordered_map>

namespace korvel {
namespace {

// The three-way result comes from two tests instead of a subtraction, so wide values cannot
// overflow.
template <class T>
int Num(T a, T b)
{
    return (a > b) - (a < b);
}

// strncmp stops at the first NUL, so bytes after a field's terminator never affect the order.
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
    // This is true only for NaN, which then counts as zero.
    if (scaled != scaled)
        return 0;
    // These bounds sit just inside the int64_t range of about 9.22e18, so the cast below never
    // goes out of range.
    if (scaled >= 9.0e18)
        return std::numeric_limits<int64_t>::max();
    if (scaled <= -9.0e18)
        return std::numeric_limits<int64_t>::min();
    // The cast truncates toward zero: 1.25 gives 12500, 0.00019 gives 1, and -0.00005 gives 0.
    return static_cast<int64_t>(scaled);
}

// Builds a collator for the default locale, case-sensitive so that case takes part in the order.
QCollator LocaleCollator()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

// The collation order of each record's text as a number, so the sort compares integers: each
// distinct text is keyed once, and texts equal under collation share a rank.
template <class T, class Field>
std::vector<int32_t> CollationRanks(const std::vector<T>& set, Field field)
{
    const QCollator collator = LocaleCollator();
    std::vector<QCollatorSortKey> keys;
    std::vector<int32_t> ranks;
    ranks.reserve(set.size());
    // The keys are views into the records' own text fields, each spanning up to the field's first
    // NUL and at most its size. set outlives the map, so the views stay valid.
    std::unordered_map<std::string_view, int32_t> distinct;
    for (const T& record : set) {
        const auto& text = field(record);
        const auto [it, added] = distinct.try_emplace(
            std::string_view(text, strnlen(text, sizeof text)), static_cast<int32_t>(keys.size()));
        // Only a first occurrence computes a sort key; repeats reuse the index of the first.
        if (added)
            keys.push_back(collator.sortKey(AnsiToQString(text)));
        ranks.push_back(it->second);
    }
    std::vector<int32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int32_t a, int32_t b) { return keys[a].compare(keys[b]) < 0; });
    // Example: texts "b", "a", "b" give key indices 0, 1, 0. Sorting the keys puts index 1 first,
    // so "a" gets rank 0 and "b" rank 1, and the records end with ranks 1, 0, 1.
    std::vector<int32_t> rankOfText(keys.size());
    int32_t rank = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
        // The rank rises only where neighbouring sort keys differ, so texts the collator sees as
        // equal share one rank even when their bytes differ.
        if (k > 0 && keys[order[k - 1]].compare(keys[order[k]]) != 0)
            ++rank;
        rankOfText[order[k]] = rank;
    }
    for (int32_t& r : ranks)
        r = rankOfText[r];
    return ranks;
}

// compare(i, j) -> negative, 0 or positive for records i and j. stable_sort because the
// wildcard comparison is no strict weak order, and std::sort may then run past the range.
template <class T, class Compare>
void SortByChain(std::vector<T>& set, bool descending, Compare compare)
{
    const std::size_t n = set.size();
    if (n < 2)
        return;
    // Sorting indices rather than records lets the comparator index the rank vectors by original
    // position; the records are copied once, at the end.
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const int c = compare(a, b);
        // Descending flips the test, not the comparison, so records tied on the whole chain keep
        // their input order in both directions.
        return descending ? c > 0 : c < 0;
    });
    std::vector<T> sorted;
    sorted.reserve(n);
    for (uint32_t i : order)
        sorted.push_back(set[i]);
    set.swap(sorted);
}

}  // namespace

// The comparison uses truncated units, so amounts equal after RateUnits tie and the next period
// decides. All four periods are compared whatever their flags say.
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
    // The column argument is unused; holidays always sort by date alone.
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
    std::vector<int32_t> names, departments;
    // Both rank vectors are filled for either column, since each column breaks its ties with the
    // other.
    if (column == kUserByName || column == kUserByDepartment) {
        names = CollationRanks(
            set, [](const UDUser& u) -> const auto& { return u.name; });
        departments = CollationRanks(
            set, [](const UDUser& u) -> const auto& { return u.department; });
    }
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        const UDUser& a = set[i];
        const UDUser& b = set[j];
        int c = 0;
        switch (column) {
        case kUserByAccountCode: c = Bytes(a.accountCode, b.accountCode); break;
        case kUserByName:
            c = Num(names[i], names[j]);
            if (c == 0)
                c = Num(departments[i], departments[j]);
            break;
        case kUserByDepartment:
            c = Num(departments[i], departments[j]);
            if (c == 0)
                c = Num(names[i], names[j]);
            break;
        case kUserByCostModifier: c = Num(a.costModifier, b.costModifier); break;
        // kUserByExtension and any unknown column leave c at 0, so only the extension decides.
        // kNoExtension, the largest uint32_t, sorts last in ascending order.
        default: break;
        }
        return c != 0 ? c : Num(a.extension, b.extension);
    });
}

void SortRecordSet(std::vector<UDTrunk>& set, int column, bool descending)
{
    std::vector<int32_t> groups;
    if (column == kTrunkByGroup)
        groups = CollationRanks(
            set, [](const UDTrunk& t) -> const auto& { return t.group; });
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        const UDTrunk& a = set[i];
        const UDTrunk& b = set[j];
        int c = 0;
        if (column == kTrunkByGroup)
            c = Num(groups[i], groups[j]);
        else if (column == kTrunkByCarrier)
            c = Num(a.carrier, b.carrier);
        // Group and carrier ties, and every other column, fall back to the trunk number.
        return c != 0 ? c : Num(a.trunk, b.trunk);
    });
}

void SortRecordSet(std::vector<UDContact>& set, int column, bool descending)
{
    std::vector<int32_t> names;
    if (column == kContactByName)
        names = CollationRanks(
            set, [](const UDContact& c) -> const auto& { return c.name; });
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        int c = 0;
        if (column == kContactByName)
            c = Num(names[i], names[j]);
        // Ties on name, and the number column itself, use CompareWithWildcards, the comparison
        // SearchContacts searches with.
        return c != 0 ? c : CompareWithWildcards(set[i].number, set[j].number);
    });
}

void SortRecordSet(std::vector<UDProject>& set, int column, bool descending)
{
    std::vector<int32_t> names;
    if (column == kProjectByName)
        names = CollationRanks(
            set, [](const UDProject& p) -> const auto& { return p.name; });
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        int c = 0;
        if (column == kProjectByName)
            c = Num(names[i], names[j]);
        // Ties on name, and the account-code column itself, compare account codes byte by byte.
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
        // Every column ends with the wildcard comparison of the prefix.
        return c != 0 ? c : CompareWithWildcards(a.prefix, b.prefix);
    });
}

void SortRecordSet(std::vector<UDDestination>& set, int column, bool descending, int carrier)
{
    // Pins an out-of-range carrier to 0 so that rate[carrier] stays inside the six blocks.
    if (carrier < 0 || carrier >= kCarrierCount)
        carrier = 0;
    std::vector<int32_t> countries, cities;
    if (column == kDestinationByCountry)
        countries = CollationRanks(
            set, [](const UDDestination& d) -> const auto& { return d.country; });
    // Cities are ranked for the country column too, where they break ties within one country.
    if (column == kDestinationByCountry || column == kDestinationByCity)
        cities = CollationRanks(
            set, [](const UDDestination& d) -> const auto& { return d.city; });
    SortByChain(set, descending, [&](uint32_t i, uint32_t j) {
        const UDDestination& a = set[i];
        const UDDestination& b = set[j];
        int c = 0;
        if (column == kDestinationByCountry) {
            c = Num(countries[i], countries[j]);
            if (c == 0)
                c = Num(cities[i], cities[j]);
        } else if (column == kDestinationByCity) {
            c = Num(cities[i], cities[j]);
        } else if (column >= kDestinationByRate) {
            c = CompareRateKey(a.rate[carrier], b.rate[carrier]);
        }
        // Codes break every tie, and on their own they order kDestinationByCode and any negative
        // column.
        return c != 0 ? c : Bytes(a.code, b.code);
    });
}

}  // namespace korvel
