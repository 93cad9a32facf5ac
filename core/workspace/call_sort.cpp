#include "core/workspace/call_sort.h"

#include "core/calls/call_sort_key.h"
#include "core/format/calendar.h"
#include "core/platform/ansi.h"
#include "core/platform/parallel.h"
#include "core/platform/profile.h"
#include "core/settings/user_data.h"
#include "core/workspace/radix_sort.h"

#include <QCollator>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvel {
namespace {

int Sign(int64_t d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

int CompareBytes(const char* a, const char* b, std::size_t n)
{
    const int r = std::strncmp(a, b, n);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int ComparePartyNames(const CallRecord& a, const CallRecord& b, const QCollator& collator)
{
    return Sign(collator.compare(AnsiToQString(a.partyName), AnsiToQString(b.partyName)));
}

int CompareByType(const CallRecord& a, const CallRecord& b, int type, const QCollator& collator)
{
    switch (type) {
    case kColDialedNumber: {
        // Without dashes the shown number is the stored one (at most 31 characters): no copies.
        if (a.dialedDashes == 0 && b.dialedDashes == 0)
            return CompareBytes(a.dialedNumber, b.dialedNumber, kShownNumberCapacity);
        char shownA[32];
        char shownB[32];
        ShownDialedNumber(a, shownA);
        ShownDialedNumber(b, shownB);
        return CompareBytes(shownA, shownB, 32);
    }
    case kColContact:
        if (a.contact == -1 && b.contact == -1)
            return ComparePartyNames(a, b, collator);
        return Sign(a.contact - b.contact);
    case kColAcc: return CompareBytes(a.accountCode, b.accountCode, 16);
    default: {
        const uint64_t ka = NumericSortKey(a, type), kb = NumericSortKey(b, type);
        return ka < kb ? -1 : (ka > kb ? 1 : 0);
    }
    }
}

// Sorts slices on every thread, then merges them pairwise.
template <typename T, typename Less>
void ParallelSort(std::vector<T>& items, Less less)
{
    const std::size_t n = items.size();
    const std::size_t slices = std::min<std::size_t>(static_cast<std::size_t>(ParallelThreads()),
                                                     std::max<std::size_t>(1, n / 16384));
    if (slices < 2) {
        std::sort(items.begin(), items.end(), less);
        return;
    }
    std::vector<std::size_t> bounds(slices + 1);
    for (std::size_t i = 0; i <= slices; ++i)
        bounds[i] = n * i / slices;
    ParallelFor(slices, 1, [&](std::size_t b, std::size_t e) {
        for (std::size_t i = b; i < e; ++i)
            std::sort(items.begin() + static_cast<std::ptrdiff_t>(bounds[i]),
                      items.begin() + static_cast<std::ptrdiff_t>(bounds[i + 1]), less);
    });
    for (std::size_t width = 1; width < slices; width *= 2) {
        const std::size_t pairs = (slices + 2 * width - 1) / (2 * width);
        ParallelFor(pairs, 1, [&](std::size_t b, std::size_t e) {
            for (std::size_t pair = b; pair < e; ++pair) {
                const std::size_t first = pair * 2 * width;
                const std::size_t middle = std::min(first + width, slices);
                const std::size_t last = std::min(first + 2 * width, slices);
                if (middle < last)
                    std::inplace_merge(items.begin() + static_cast<std::ptrdiff_t>(bounds[first]),
                                       items.begin() + static_cast<std::ptrdiff_t>(bounds[middle]),
                                       items.begin() + static_cast<std::ptrdiff_t>(bounds[last]),
                                       less);
            }
        });
    }
}

// Two 64-bit words that order a call by a column type as CompareByType does: texts as their
// first 16 bytes in big-endian words, numbers in the first word. Dialed numbers can be longer;
// their bytes 16..31 are compared when the words agree.
struct WordKey {
    uint64_t w[2] = {};
};

uint64_t BigEndianWord(const char* bytes, std::size_t length)
{
    uint64_t w = 0;
    for (std::size_t i = 0; i < 8; ++i)
        w = (w << 8) | (i < length ? static_cast<unsigned char>(bytes[i]) : 0u);
    return w;
}

WordKey TextWords(const char* text, std::size_t size)
{
    const std::size_t length = strnlen(text, size);
    WordKey k;
    for (std::size_t i = 0; i < 2 && 8 * i < length; ++i)
        k.w[i] = BigEndianWord(text + 8 * i, length - 8 * i);
    return k;
}

// Ranks of the callers' own names under the collation, for calls without a contact.
class PartyRanks {
public:
    PartyRanks(const CallRecord* calls, const uint32_t* rows, uint32_t n, const QCollator& collator)
    {
        for (uint32_t i = 0; i < n; ++i) {
            const CallRecord& c = calls[rows[i]];
            if (c.contact == -1)
                ranks_.emplace(Name(c), 0);
        }
        std::vector<std::pair<QString, std::string>> names;
        names.reserve(ranks_.size());
        for (const auto& entry : ranks_)
            names.emplace_back(AnsiToQString(entry.first.data(), entry.first.size()), entry.first);
        std::sort(names.begin(), names.end(), [&](const auto& a, const auto& b) {
            return collator.compare(a.first, b.first) < 0;
        });
        uint32_t rank = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0 && collator.compare(names[i - 1].first, names[i].first) != 0)
                ++rank;
            ranks_[names[i].second] = rank;
        }
    }
    uint32_t Rank(const CallRecord& c) const { return ranks_.at(Name(c)); }

private:
    static std::string Name(const CallRecord& c)
    {
        return std::string(c.partyName, strnlen(c.partyName, sizeof c.partyName));
    }
    std::unordered_map<std::string, uint32_t> ranks_;
};

// shown: the call's shown number, built once for both its words and its tail.
WordKey TypeWords(const CallRecord& c, int type, const PartyRanks* ranks, const char (&shown)[32])
{
    switch (type) {
    case kColDialedNumber: return TextWords(shown, sizeof shown);
    case kColAcc: return TextWords(c.accountCode, sizeof c.accountCode);
    case kColContact:
        return {{static_cast<uint64_t>(static_cast<int64_t>(c.contact) + 1),
                 c.contact == -1 && ranks ? ranks->Rank(c) : 0u}};
    default: return {{NumericSortKey(c, type)}};
    }
}

// Sorting when a key is a text: the keys become words, compared as numbers.
void SortByTextKeys(CallStore& store, const SortKeys& keys, int p, int s, const QCollator& collator)
{
    const uint32_t n = store.visibleCount;
    uint32_t* const rows = store.visible.data();
    const CallRecord* const calls = store.calls.data();
    const bool useSecondary = s != p;
    std::unique_ptr<PartyRanks> ranks;
    if (p == kColContact || (useSecondary && s == kColContact))
        ranks = std::make_unique<PartyRanks>(calls, rows, n, collator);

    struct Keyed {
        WordKey k1, k2;
        uint32_t row;
    };
    const bool dialedKey = p == kColDialedNumber || (useSecondary && s == kColDialedNumber);
    std::vector<Keyed> keyed(n);
    // Bytes 16..31 of the shown numbers by call, read only when the first 16 agree.
    std::vector<WordKey> tails(dialedKey ? store.count : 0);
    auto words = [&](const CallRecord& c, int type, bool descending, const char(&shown)[32]) {
        WordKey k = TypeWords(c, type, ranks.get(), shown);
        if (descending)
            for (uint64_t& w : k.w)
                w = ~w;
        return k;
    };
    ParallelFor(n, 65536, [&](std::size_t b, std::size_t e) {
        for (std::size_t i = b; i < e; ++i) {
            const CallRecord& c = calls[rows[i]];
            char shown[32];
            if (dialedKey) {
                ShownDialedNumber(c, shown);
                tails[rows[i]] = TextWords(shown + 16, 16);
            }
            keyed[i].k1 = words(c, p, keys.primary.descending, shown);
            keyed[i].k2 = useSecondary ? words(c, s, keys.secondary.descending, shown) : WordKey{};
            keyed[i].row = rows[i];
        }
    });
    auto tail = [&](const Keyed& x, const Keyed& y, bool descending) {
        const WordKey& a = tails[x.row];
        const WordKey& b = tails[y.row];
        for (int i = 0; i < 2; ++i)
            if (a.w[i] != b.w[i])
                return (a.w[i] < b.w[i]) != descending ? -1 : 1;
        return 0;
    };
    ParallelSort(keyed, [&](const Keyed& x, const Keyed& y) {
        for (int i = 0; i < 2; ++i)
            if (x.k1.w[i] != y.k1.w[i])
                return x.k1.w[i] < y.k1.w[i];
        if (p == kColDialedNumber)
            if (const int r = tail(x, y, keys.primary.descending))
                return r < 0;
        for (int i = 0; i < 2; ++i)
            if (x.k2.w[i] != y.k2.w[i])
                return x.k2.w[i] < y.k2.w[i];
        if (useSecondary && s == kColDialedNumber)
            return tail(x, y, keys.secondary.descending) < 0;
        return false;
    });
    for (uint32_t i = 0; i < n; ++i)
        rows[i] = keyed[i].row;
}

int ValidType(int type) { return type >= 0 && type < kColumnTypeCount ? type : 0; }

}  // namespace

void SortKeys::Click(int type)
{
    if (type == primary.type) {
        primary.descending = !primary.descending;
        return;
    }
    secondary = primary;
    primary = SortKey{type, false};
}

SortKeys LoadSortKeys(const Profile& profile)
{
    SortKeys keys;
    SortKey* both[2] = {&keys.primary, &keys.secondary};
    for (int i = 0; i < 2; ++i) {
        const QString section = QStringLiteral("CallsSort%1").arg(i);
        const int type = profile.GetInt(section, QStringLiteral("Type"), both[i]->type);
        both[i]->type = type >= 0 && type < kColumnTypeCount ? type : both[i]->type;
        both[i]->descending = profile.GetInt(section, QStringLiteral("Order"), 0) != 0;
    }
    return keys;
}

void SaveSortKeys(Profile& profile, const SortKeys& keys)
{
    ProfileUpdate update(profile);
    const SortKey* both[2] = {&keys.primary, &keys.secondary};
    for (int i = 0; i < 2; ++i) {
        const QString section = QStringLiteral("CallsSort%1").arg(i);
        profile.WriteInt(section, QStringLiteral("Type"), both[i]->type);
        profile.WriteInt(section, QStringLiteral("Order"), both[i]->descending ? 1 : 0);
    }
}

int CompareCalls(const CallRecord& a, const CallRecord& b, const SortKeys& keys,
                 const QCollator& collator)
{
    const int p = ValidType(keys.primary.type);
    const int s = ValidType(keys.secondary.type);
    int r = CompareByType(a, b, p, collator);
    if (keys.primary.descending)
        r = -r;
    if (r == 0 && s != p) {
        r = CompareByType(a, b, s, collator);
        if (keys.secondary.descending)
            r = -r;
    }
    return r;
}

void SortVisibleSet(CallStore& store, uint32_t firstNew, const SortKeys& keys,
                    const QCollator& collator)
{
    const uint32_t n = store.visibleCount;
    if (n == 0)
        return;
    uint32_t* const rows = store.visible.data();
    const CallRecord* const calls = store.calls.data();
    auto less = [&](uint32_t x, uint32_t y) {
        return CompareCalls(calls[x], calls[y], keys, collator) < 0;
    };

    if (firstNew > 0 && n - std::min(firstNew, n) <= 100) {
        for (uint32_t i = firstNew; i < n; ++i)
            for (uint32_t j = i; j > 0 && less(rows[j], rows[j - 1]); --j)
                std::swap(rows[j], rows[j - 1]);
        return;
    }

    const int p = ValidType(keys.primary.type);
    const int s = ValidType(keys.secondary.type);
    if (!HasNumericSortKey(p) || (s != p && !HasNumericSortKey(s))) {
        SortByTextKeys(store, keys, p, s, collator);
        return;
    }
    // When both keys' ranges fit one 64-bit number together (dates of a few months and any
    // index or extension do), a radix sort of packed keys; otherwise a comparison sort.
    const bool useSecondary = s != p;
    auto key1 = [&](const CallRecord& c) {
        const uint64_t k = NumericSortKey(c, p);
        return keys.primary.descending ? ~k : k;
    };
    auto key2 = [&](const CallRecord& c) -> uint64_t {
        if (!useSecondary)
            return 0;
        const uint64_t k = NumericSortKey(c, s);
        return keys.secondary.descending ? ~k : k;
    };
    // Gathering the keys reads the calls in visible order, which is random in memory: done on
    // every thread at once, and only once.
    if (store.sortKeys.capacity() < n) {
        const uint32_t capacity = store.calls.capacity();
        if (!store.sortKeys.Reallocate(capacity, 0) ||
            !store.sortScratchKeys.Reallocate(capacity, 0) ||
            !store.sortScratchRows.Reallocate(capacity, 0)) {
            std::stable_sort(rows, rows + n, less);
            return;
        }
        store.sortKeys.PrefaultFrom(0);
        store.sortScratchKeys.PrefaultFrom(0);
        store.sortScratchRows.PrefaultFrom(0);
    }
    uint64_t* const k1 = store.sortKeys.data();
    uint64_t* const k2 = store.sortScratchKeys.data();
    ParallelFor(n, 65536, [&](std::size_t b, std::size_t e) {
        for (std::size_t i = b; i < e; ++i) {
            const CallRecord& c = calls[rows[i]];
            k1[i] = key1(c);
            k2[i] = key2(c);
        }
    });
    const auto [min1, max1] = std::minmax_element(k1, k1 + n);
    const auto [min2, max2] = std::minmax_element(k2, k2 + n);
    auto bits = [](uint64_t range) { return range ? 64 - std::countl_zero(range) : 0; };
    const int bits2 = bits(*max2 - *min2);
    if (bits(*max1 - *min1) + bits2 <= 64) {
        const uint64_t low1 = *min1, low2 = *min2;
        for (uint32_t i = 0; i < n; ++i)
            k1[i] = (bits2 == 64 ? 0 : (k1[i] - low1) << bits2) | (k2[i] - low2);
        RadixSortRows(k1, rows, k2, store.sortScratchRows.data(), n);
        return;
    }

    struct Keyed {
        uint64_t k1, k2;
        uint32_t row;
    };
    std::vector<Keyed> keyed(n);
    for (uint32_t i = 0; i < n; ++i)
        keyed[i] = {k1[i], k2[i], rows[i]};
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
        return x.k1 != y.k1 ? x.k1 < y.k1 : x.k2 < y.k2;
    });
    for (uint32_t i = 0; i < n; ++i)
        rows[i] = keyed[i].row;
}

bool GroupChanged(const CallTextContext& ctx, const CallRecord& a, const CallRecord& b, int type,
                  const QCollator& collator)
{
    const CUserData& ud = ctx.userData;
    auto collated = [&](const QString& x, const QString& y) { return collator.compare(x, y) != 0; };
    switch (type) {
    case kColDate: return CompareDate(a.start.date, b.start.date) != 0;
    case kColTime: return a.start.hour != b.start.hour;
    case kColDuration: return std::abs(int64_t{a.duration} - b.duration) >= 60;
    case kColCost: return static_cast<int64_t>((a.cost - b.cost) * 100.0) != 0;
    case kColDestination:
        if (!a.isLocal && !b.isLocal && a.destination >= 0 && b.destination >= 0)
            return collated(DestinationText(ctx, a), DestinationText(ctx, b));
        return NumericSortKey(a, kColDestination) != NumericSortKey(b, kColDestination);
    case kColEmployee:
        if (a.employee >= 0 && b.employee >= 0) {
            const UDUser& ua = ud.users[static_cast<std::size_t>(a.employee)];
            const UDUser& ub = ud.users[static_cast<std::size_t>(b.employee)];
            return collated(AnsiToQString(ua.name), AnsiToQString(ub.name)) ||
                   collated(AnsiToQString(ua.department), AnsiToQString(ub.department));
        }
        return a.employee != b.employee;
    case kColContact:
        if (a.contact == -1 && b.contact == -1)
            return collated(AnsiToQString(a.partyName), AnsiToQString(b.partyName));
        return a.contact != b.contact;
    case kColTrunkGroup:
        if (a.trunkIndex >= 0 && b.trunkIndex >= 0)
            return collated(AnsiToQString(ud.trunks[static_cast<std::size_t>(a.trunkIndex)].group),
                            AnsiToQString(ud.trunks[static_cast<std::size_t>(b.trunkIndex)].group));
        return a.trunkIndex != b.trunkIndex;
    default: return CompareByType(a, b, type, collator) != 0;
    }
}

}  // namespace korvel
