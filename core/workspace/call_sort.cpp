/*
 * Orders the calls list's visible rows by a primary and an optional secondary column key, and
 * tells where groups of equal keys end. CompareCalls is the reference order, built on
 * CompareByType. SortVisibleSet inserts a few new rows with it, sends text keys to SortByTextKeys,
 * and for numeric keys gathers them once into store arrays. It then returns early when the keys
 * are already ordered, sorts only the ties, radix-sorts packed keys, or falls back to a comparison
 * sort. SortByTextKeys turns each call into fixed words sorted as records, serially or as a
 * parallel sample sort. The store's key and record arrays are kept between sorts and grown only
 * when too small.
 */
#include "core/workspace/call_sort.h"

#include "core/calls/call_sort_key.h"
#include "core/format/calendar.h"
#include "core/platform/ansi.h"
#include "core/platform/parallel.h"
#include "core/platform/profile.h"
#include "core/settings/user_data.h"
#include "core/workspace/radix_sort.h"
#include "core/workspace/tie_sort.h"

#include <QCollator>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace korvel {
namespace {

// Maps any difference to -1, 0 or 1, the range CompareCalls negates for a descending key.
int Sign(int64_t d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

int CompareBytes(const char* a, const char* b, std::size_t n)
{
    // strncmp stops at the first terminator or after n bytes, so bytes behind a terminator never
    // affect the order.
    const int r = std::strncmp(a, b, n);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int ComparePartyNames(const CallRecord& a, const CallRecord& b, const QCollator& collator)
{
    // Names are compared as Qt text under the collator, so their order follows the collator's
    // rules and not byte values.
    return Sign(collator.compare(AnsiToQString(a.partyName), AnsiToQString(b.partyName)));
}

int CompareByType(const CallRecord& a, const CallRecord& b, int type, const QCollator& collator)
{
    switch (type) {
    case kColDialedNumber: {
        // Without dashes the shown number is the stored one (at most 31 characters): no copies.
        if (a.dialedDashes == 0 && b.dialedDashes == 0)
            return CompareBytes(a.dialedNumber, b.dialedNumber, kShownNumberCapacity);
        // Each buffer holds the shown form with its terminator, so all 32 bytes may be compared.
        char shownA[32];
        char shownB[32];
        ShownDialedNumber(a, shownA);
        ShownDialedNumber(b, shownB);
        return CompareBytes(shownA, shownB, 32);
    }
    case kColContact:
        // Party names decide only when neither call has a contact; otherwise the indices compare,
        // so -1 sorts before every non-negative contact when ascending.
        if (a.contact == -1 && b.contact == -1)
            return ComparePartyNames(a, b, collator);
        return Sign(a.contact - b.contact);
    case kColAcc: return CompareBytes(a.accountCode, b.accountCode, 16);
    default: {
        // Every other column compares its NumericSortKey as an unsigned number.
        const uint64_t ka = NumericSortKey(a, type), kb = NumericSortKey(b, type);
        return ka < kb ? -1 : (ka > kb ? 1 : 0);
    }
    }
}

// A column's order as big-endian 64-bit words compared one after the other, as CompareByType
// orders: texts as their bytes up to the terminator, numbers as one word.
int WordCount(int type)
{
    // Dialed numbers take 4 words (32 bytes) and account codes 2 (16 bytes). Contacts take 2: the
    // contact index plus one, then the name rank.
    switch (type) {
    case kColDialedNumber: return 4;
    case kColAcc:
    case kColContact: return 2;
    default: return 1;
    }
}

// Puts the first byte highest and pads past length with zeros, so unsigned word order matches
// strncmp's unsigned byte order: "AB" gives 0x4142000000000000, below "ABC" at 0x4142430000000000.
uint64_t BigEndianWord(const char* bytes, std::size_t length)
{
    uint64_t w = 0;
    for (std::size_t i = 0; i < 8; ++i)
        w = (w << 8) | (i < length ? static_cast<unsigned char>(bytes[i]) : 0u);
    return w;
}

void TextWords(const char* text, std::size_t size, uint64_t* words, int count)
{
    // strnlen caps the length at the field size, so an unterminated field is read only to its end.
    // Words wholly past the text are 0, so a prefix sorts before a longer text, as with strncmp.
    const std::size_t length = strnlen(text, size);
    for (int i = 0; i < count; ++i) {
        const std::size_t at = 8 * static_cast<std::size_t>(i);
        words[i] = at < length ? BigEndianWord(text + at, length - at) : 0;
    }
}

// Passes with a fixed array of per-slice results cut their items into at most this many slices.
constexpr std::size_t kMaxSlices = 64;

// Ranks of the callers' own names under the collation, for calls without a contact.
class PartyRanks {
public:
    // Ranks every distinct name among rows[0, n) of calls without a contact. Names the collator
    // finds equal share a rank, so comparing ranks orders the calls as CompareByType does, without
    // collating per comparison.
    PartyRanks(const CallRecord* calls, const uint32_t* rows, uint32_t n, const QCollator& collator)
    {
        // Many calls share few names: every slice gathers its own names on the pool, and only
        // those are merged and collated.
        const std::size_t slices = std::min(kMaxSlices, SliceCount(n, 16384));
        // One set per slice, so no two threads ever insert into the same container.
        std::array<std::unordered_set<std::string_view>, kMaxSlices> each;
        ParallelFor(slices, 1, [&](std::size_t b, std::size_t e) {
            for (std::size_t s = b; s < e; ++s) {
                const auto end = static_cast<uint32_t>(SliceBegin(n, s + 1, slices));
                for (auto i = static_cast<uint32_t>(SliceBegin(n, s, slices)); i < end; ++i) {
                    const CallRecord& c = calls[rows[i]];
                    if (c.contact == -1)
                        each[s].insert(Name(c));
                }
            }
        });
        // Merging into ranks_ drops names that repeat across slices; the 0 is a placeholder
        // overwritten below.
        for (std::size_t s = 0; s < slices; ++s)
            for (const std::string_view name : each[s])
                ranks_.emplace(name, 0);
        std::vector<std::pair<QString, std::string_view>> names;
        names.reserve(ranks_.size());
        for (const auto& entry : ranks_)
            names.emplace_back(AnsiToQString(entry.first.data(), entry.first.size()), entry.first);
        std::sort(names.begin(), names.end(), [&](const auto& a, const auto& b) {
            return collator.compare(a.first, b.first) < 0;
        });
        uint32_t rank = 0;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The rank rises only where neighbours differ under the collator: with a case-blind
            // collator, "anna", "Anna", "bob" get 0, 0, 1.
            if (i > 0 && collator.compare(names[i - 1].first, names[i].first) != 0)
                ++rank;
            ranks_[names[i].second] = rank;
        }
    }
    // at throws for a name not gathered here; PutWords asks only for calls without a contact, from
    // the rows the constructor read.
    uint32_t Rank(const CallRecord& c) const { return ranks_.at(Name(c)); }

private:
    // Views into the calls, which outlive the sort.
    static std::string_view Name(const CallRecord& c)
    {
        return {c.partyName, strnlen(c.partyName, sizeof c.partyName)};
    }
    // Keys are raw bytes, so names that differ in bytes but collate equal get separate entries
    // with the same rank.
    std::unordered_map<std::string_view, uint32_t> ranks_;
};

// shown: the call's shown number, built once for both keys.
void PutWords(const CallRecord& c, int type, bool descending, const PartyRanks* ranks,
              const char (&shown)[32], uint64_t* words)
{
    switch (type) {
    case kColDialedNumber: TextWords(shown, sizeof shown, words, 4); break;
    case kColAcc: TextWords(c.accountCode, sizeof c.accountCode, words, 2); break;
    case kColContact:
        // Adding one turns -1 into word 0, so calls without a contact come first when ascending.
        // The second word is 0 for calls with a contact, whose order the first word already
        // settles.
        words[0] = static_cast<uint64_t>(static_cast<int64_t>(c.contact) + 1);
        words[1] = c.contact == -1 && ranks ? ranks->Rank(c) : 0u;
        break;
    default: words[0] = NumericSortKey(c, type); break;
    }
    // Complementing the key's words reverses their unsigned order, and with it the key's
    // lexicographic order, like negating a CompareByType result.
    if (descending)
        for (int i = 0; i < WordCount(type); ++i)
            words[i] = ~words[i];
}

// Bundles what SortTextRecords needs, so each record-size instantiation takes one argument.
struct TextSort {
    CallStore& store;
    const SortKeys& keys;
    int p;
    int s;  // equal to p: no secondary key
    // Null unless one of the keys is the contact column.
    const PartyRanks* ranks;
};

// The primary key's words, then the secondary key's, then the row: records of one size sorted
// in place in memory kept by the store, so a sort allocates nothing once it has run.
template <int kWords>
bool SortTextRecords(const TextSort& t)
{
    struct Record {
        uint64_t w[kWords];
        uint64_t row;  // the row; while bucketed, its bucket above bit 32
    };
    // No padding, so the arena of 64-bit words holds the records exactly.
    static_assert(sizeof(Record) == 8 * (kWords + 1));
    const uint32_t n = t.store.visibleCount;
    // Records and their scratch copy each take n * (kWords + 1) words: n = 100000 with 4 words
    // needs 1000000. More than 32 bits returns false, and the caller's stable sort runs instead.
    const uint64_t need = 2 * uint64_t{n} * (kWords + 1);
    RawArray<uint64_t>& arena = t.store.sortTextKeys;
    // A failed Reallocate also returns false with rows untouched.
    if (need > UINT32_MAX || (arena.capacity() < need && !arena.Reallocate(uint32_t(need), 0)))
        return false;
    // The arena's first half holds the records and its second half the scratch.
    auto* const records = reinterpret_cast<Record*>(arena.data());
    Record* const scratch = records + n;
    uint32_t* const rows = t.store.visible.data();
    const CallRecord* const calls = t.store.calls.data();
    // The shown number is built only when one of the keys needs it.
    const bool dialedKey = t.p == kColDialedNumber || t.s == kColDialedNumber;
    const int primaryWords = WordCount(t.p);
    auto build = [&](uint32_t row, Record& r) {
        const CallRecord& c = calls[row];
        char shown[32];
        if (dialedKey)
            ShownDialedNumber(c, shown);
        PutWords(c, t.p, t.keys.primary.descending, t.ranks, shown, r.w);
        // The secondary words follow the primary's, so comparing word by word orders by the
        // primary key, then the secondary one.
        if (t.s != t.p)
            PutWords(c, t.s, t.keys.secondary.descending, t.ranks, shown, r.w + primaryWords);
        r.row = row;
    };
    // The row is left out of the comparison, and std::sort is not stable, so ties end in no
    // particular order.
    auto less = [](const Record& x, const Record& y) {
        for (int i = 0; i < kWords; ++i)
            if (x.w[i] != y.w[i])
                return x.w[i] < y.w[i];
        return false;
    };
    constexpr uint32_t kChunk = 16384;
    // Below 32768 rows, or with one thread, all records are built and sorted in one go.
    if (n < 2 * kChunk || ParallelThreads() < 2) {
        for (uint32_t i = 0; i < n; ++i)
            build(rows[i], records[i]);
        std::sort(records, records + n, less);
        for (uint32_t i = 0; i < n; ++i)
            rows[i] = static_cast<uint32_t>(records[i].row);
        return true;
    }

    // A sample sort: buckets bounded by keys drawn evenly from the rows, each sorted on its own,
    // so the threads meet three times and never merge. Buckets outnumber threads, which keeps
    // every thread busy when some are slow.
    constexpr int kBuckets = 64;
    constexpr int kSamplesPerBucket = 8;
    std::array<Record, kBuckets * kSamplesPerBucket> samples;
    for (std::size_t k = 0; k < samples.size(); ++k)
        build(rows[uint64_t{n} * k / samples.size()], samples[k]);
    std::sort(samples.begin(), samples.end(), less);
    std::array<Record, kBuckets - 1> bounds;
    for (int b = 0; b < kBuckets - 1; ++b)
        bounds[b] = samples[(b + 1) * kSamplesPerBucket];
    auto bucketOf = [&](const Record& r) {
        // upper_bound counts the bounds not above r, so equal records always land in the same
        // bucket and a record equal to a bound goes to the bucket on its right.
        return std::upper_bound(bounds.begin(), bounds.end(), r, less) - bounds.begin();
    };

    // At n >= 32768 there are at least two chunks.
    const std::size_t chunks = (n + kChunk - 1) / kChunk;
    std::vector<std::array<uint32_t, kBuckets>> at(chunks);
    ParallelFor(chunks, 1, [&](std::size_t b, std::size_t e) {
        for (std::size_t chunk = b; chunk < e; ++chunk) {
            at[chunk].fill(0);
            const std::size_t end = std::min<std::size_t>(n, (chunk + 1) * kChunk);
            for (std::size_t i = chunk * kChunk; i < end; ++i) {
                build(rows[i], records[i]);
                const auto bucket = bucketOf(records[i]);
                // The bucket is kept above bit 32 of the row, so the scatter pass needs no second
                // search; a 32-bit row index leaves those bits free.
                records[i].row |= uint64_t(bucket) << 32;
                ++at[chunk][bucket];
            }
        }
    });
    std::array<uint32_t, kBuckets + 1> bucketBegin;
    uint32_t offset = 0;
    // A prefix sum in bucket-major, then chunk order makes at[chunk][b] where the chunk's bucket-b
    // records start. With 3 and 5 records of bucket 0 in two chunks, they start at 0 and 3, and
    // bucket 1 starts at 8. Threads thus write disjoint ranges.
    for (int b = 0; b < kBuckets; ++b) {
        bucketBegin[b] = offset;
        for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
            const uint32_t count = at[chunk][b];
            at[chunk][b] = offset;
            offset += count;
        }
    }
    bucketBegin[kBuckets] = offset;
    ParallelFor(chunks, 1, [&](std::size_t b, std::size_t e) {
        for (std::size_t chunk = b; chunk < e; ++chunk) {
            const std::size_t end = std::min<std::size_t>(n, (chunk + 1) * kChunk);
            for (std::size_t i = chunk * kChunk; i < end; ++i)
                scratch[at[chunk][records[i].row >> 32]++] = records[i];
        }
    });
    ParallelFor(kBuckets, 1, [&](std::size_t b, std::size_t e) {
        for (std::size_t bucket = b; bucket < e; ++bucket) {
            // Every key in a bucket is below every key of later buckets, so sorted buckets laid
            // end to end form the sorted whole.
            std::sort(scratch + bucketBegin[bucket], scratch + bucketBegin[bucket + 1], less);
            for (uint32_t i = bucketBegin[bucket]; i < bucketBegin[bucket + 1]; ++i)
                rows[i] = static_cast<uint32_t>(scratch[i].row);
        }
    });
    return true;
}

// Sorting when a key is a text: the keys become words, compared as numbers.
void SortByTextKeys(CallStore& store, const SortKeys& keys, int p, int s, const QCollator& collator)
{
    const uint32_t n = store.visibleCount;
    std::unique_ptr<PartyRanks> ranks;
    // Name ranks are built only when the contact column is a key.
    if (p == kColContact || s == kColContact)
        ranks = std::make_unique<PartyRanks>(store.calls.data(), store.visible.data(), n, collator);
    const TextSort t{store, keys, p, s, ranks.get()};
    bool sorted = false;
    // Keys take 1, 2 or 4 words. A total of 1, a single one-word key, has no record sort and falls
    // to the comparison sort below, as does a failed allocation.
    switch (WordCount(p) + (s != p ? WordCount(s) : 0)) {
    case 2: sorted = SortTextRecords<2>(t); break;
    case 3: sorted = SortTextRecords<3>(t); break;
    case 4: sorted = SortTextRecords<4>(t); break;
    case 5: sorted = SortTextRecords<5>(t); break;
    case 6: sorted = SortTextRecords<6>(t); break;
    case 8: sorted = SortTextRecords<8>(t); break;
    default: break;
    }
    if (!sorted) {
        const CallRecord* const calls = store.calls.data();
        // This path collates per comparison and keeps ties in their previous order.
        std::stable_sort(store.visible.data(), store.visible.data() + n,
                         [&](uint32_t x, uint32_t y) {
                             return CompareCalls(calls[x], calls[y], keys, collator) < 0;
                         });
    }
}

// What one pass over the freshly gathered keys finds out besides them.
struct KeyFacts {
    // Minima start at the largest value, so the first key sets them; an empty slice leaves min
    // above max.
    uint64_t min1 = UINT64_MAX, max1 = 0, min2 = UINT64_MAX, max2 = 0;
    bool primaryInOrder = true;  // k1 non-decreasing
    bool inOrder = true;         // (k1, k2) non-decreasing
};

// Stores keysOf(i) in k1[i] and k2[i] for every i on the pool, slice by slice, and learns the
// keys' ranges and order on the way.
template <typename KeysOf>
KeyFacts GatherKeys(std::size_t n, const KeysOf& keysOf, uint64_t* k1, uint64_t* k2)
{
    const std::size_t slices = std::min(kMaxSlices, SliceCount(n, 65536));
    auto sliceBegin = [&](std::size_t s) { return SliceBegin(n, s, slices); };
    // Facts per slice, merged serially after the pool returns.
    std::array<KeyFacts, kMaxSlices> each;
    ParallelFor(slices, 1, [&](std::size_t b, std::size_t e) {
        for (std::size_t s = b; s < e; ++s) {
            KeyFacts f;
            const std::size_t begin = sliceBegin(s), end = sliceBegin(s + 1);
            for (std::size_t i = begin; i < end; ++i) {
                const auto [a, c] = keysOf(i);
                k1[i] = a;
                k2[i] = c;
                f.min1 = std::min(f.min1, a);
                f.max1 = std::max(f.max1, a);
                f.min2 = std::min(f.min2, c);
                f.max2 = std::max(f.max2, c);
                // Order is checked inside a slice from its second item on; the borders between
                // slices are checked in the merge.
                if (i > begin) {
                    const uint64_t pa = k1[i - 1];
                    f.primaryInOrder &= pa <= a;
                    f.inOrder &= pa < a || (pa == a && k2[i - 1] <= c);
                }
            }
            each[s] = f;
        }
    });
    KeyFacts all;
    for (std::size_t s = 0; s < slices; ++s) {
        const KeyFacts& f = each[s];
        all.min1 = std::min(all.min1, f.min1);
        all.max1 = std::max(all.max1, f.max1);
        all.min2 = std::min(all.min2, f.min2);
        all.max2 = std::max(all.max2, f.max2);
        all.primaryInOrder &= f.primaryInOrder;
        all.inOrder &= f.inOrder;
        if (s > 0) {
            // Comparing each slice's first key with the previous slice's last completes the check
            // over every pair of neighbours.
            const std::size_t i = sliceBegin(s);
            all.primaryInOrder &= k1[i - 1] <= k1[i];
            all.inOrder &= k1[i - 1] < k1[i] || (k1[i - 1] == k1[i] && k2[i - 1] <= k2[i]);
        }
    }
    return all;
}

// Maps any type outside [0, kColumnTypeCount) to 0.
int ValidType(int type) { return type >= 0 && type < kColumnTypeCount ? type : 0; }

}  // namespace

void SortKeys::Click(int type)
{
    if (type == primary.type) {
        primary.descending = !primary.descending;
        return;
    }
    // Sort keys (Date asc, Ext asc) clicked on Cost become (Cost asc, Date asc); the old secondary
    // key is dropped.
    secondary = primary;
    primary = SortKey{type, false};
}

SortKeys LoadSortKeys(const Profile& profile)
{
    SortKeys keys;
    SortKey* both[2] = {&keys.primary, &keys.secondary};
    for (int i = 0; i < 2; ++i) {
        // Sections "CallsSort0" and "CallsSort1" hold the primary and secondary key.
        const QString section = QStringLiteral("CallsSort%1").arg(i);
        const int type = profile.GetInt(section, QStringLiteral("Type"), both[i]->type);
        // A stored type out of range keeps the default; any non-zero Order means descending.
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
        // Writes the same sections and values LoadSortKeys reads.
        profile.WriteInt(section, QStringLiteral("Type"), both[i]->type);
        profile.WriteInt(section, QStringLiteral("Order"), both[i]->descending ? 1 : 0);
    }
}

int CompareCalls(const CallRecord& a, const CallRecord& b, const SortKeys& keys,
                 const QCollator& collator)
{
    // ValidType keeps out-of-range types away from CompareByType, which would pass them to
    // NumericSortKey.
    const int p = ValidType(keys.primary.type);
    const int s = ValidType(keys.secondary.type);
    int r = CompareByType(a, b, p, collator);
    if (keys.primary.descending)
        r = -r;
    // The secondary key is skipped when it names the primary's type, since it could only repeat
    // that tie.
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

    // Needs rows before firstNew in order. With n = 1000 and firstNew = 950, each of the 50 new
    // rows is swapped left into place, as in insertion sort; a firstNew above n clamps to n,
    // leaving nothing to insert.
    if (firstNew > 0 && n - std::min(firstNew, n) <= 100) {
        for (uint32_t i = firstNew; i < n; ++i)
            for (uint32_t j = i; j > 0 && less(rows[j], rows[j - 1]); --j)
                std::swap(rows[j], rows[j - 1]);
        return;
    }

    const int p = ValidType(keys.primary.type);
    const int s = ValidType(keys.secondary.type);
    // Any key without a numeric sort key sends the whole sort down the text-key path.
    if (!HasNumericSortKey(p) || (s != p && !HasNumericSortKey(s))) {
        SortByTextKeys(store, keys, p, s, collator);
        return;
    }
    // When both keys' ranges fit one 64-bit number together (dates of a few months and any
    // index or extension do), a radix sort of packed keys; otherwise a comparison sort.
    const bool useSecondary = s != p;
    // Complementing reverses the unsigned order for a descending key.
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
        // The arrays grow to the calls' capacity, not to n, so later sorts of up to that many rows
        // reuse them; any failed Reallocate falls back to a stable comparison sort.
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
    // k2 lives in the scratch key array; once packed, that memory is passed to the radix sort
    // along with the row scratch.
    uint64_t* const k2 = store.sortScratchKeys.data();
    const KeyFacts facts = GatherKeys(
        n,
        [&](std::size_t i) {
            const CallRecord& c = calls[rows[i]];
            return std::pair{key1(c), key2(c)};
        },
        k1, k2);
    // Keys already in order, a single row included, leave rows as they are.
    if (facts.inOrder)
        return;
    // With k1 already in order, only the runs of equal k1 need sorting by k2.
    if (facts.primaryInOrder) {
        SortTiesBySecondary(k1, k2, rows, store.sortScratchRows.data(), n);
        return;
    }
    // Bit width of a range: 0 gives 0 and 1000 gives 10.
    auto bits = [](uint64_t range) { return range ? 64 - std::countl_zero(range) : 0; };
    const int bits2 = bits(facts.max2 - facts.min2);
    // When the widths fit together, (k1 - min1) << bits2 | (k2 - min2) keeps the lexicographic
    // order in one word: a k1 range of 300 (9 bits) and a k2 range of 5 (3 bits) give (k1 - min1)
    // * 8 + (k2 - min2).
    if (bits(facts.max1 - facts.min1) + bits2 <= 64) {
        const uint64_t low1 = facts.min1, low2 = facts.min2;
        ParallelFor(n, 65536, [&](std::size_t b, std::size_t e) {
            for (std::size_t i = b; i < e; ++i)
                k1[i] = (bits2 == 64 ? 0 : (k1[i] - low1) << bits2) | (k2[i] - low2);
        });
        RadixSortRows(k1, rows, k2, store.sortScratchRows.data(), n);
        return;
    }

    // Used when the packed keys would not fit in 64 bits; this path allocates n entries.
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
    // A date change draws a line; for times, a new hour does.
    case kColDate: return CompareDate(a.start.date, b.start.date) != 0;
    case kColTime: return a.start.hour != b.start.hour;
    // Neighbours 60 or more apart differ, so 30 and 89 stay in one group.
    case kColDuration: return std::abs(int64_t{a.duration} - b.duration) >= 60;
    // Costs differ once the gap reaches a hundredth: 1.00 against 1.005 gives 0.5, truncated to 0,
    // while 1.00 against 1.02 gives 2.
    case kColCost: return static_cast<int64_t>((a.cost - b.cost) * 100.0) != 0;
    case kColDestination:
        // Non-local calls with known destinations compare their collated texts; other cases
        // compare numeric keys.
        if (!a.isLocal && !b.isLocal && a.destination >= 0 && b.destination >= 0)
            return collated(DestinationText(ctx, a), DestinationText(ctx, b));
        return NumericSortKey(a, kColDestination) != NumericSortKey(b, kColDestination);
    case kColEmployee:
        // Two known employees differ when the name or the department collates differently.
        if (a.employee >= 0 && b.employee >= 0) {
            const UDUser& ua = ud.users[static_cast<std::size_t>(a.employee)];
            const UDUser& ub = ud.users[static_cast<std::size_t>(b.employee)];
            return collated(AnsiToQString(ua.name), AnsiToQString(ub.name)) ||
                   collated(AnsiToQString(ua.department), AnsiToQString(ub.department));
        }
        return a.employee != b.employee;
    case kColContact:
        // As in CompareByType, party names matter only when neither call has a contact.
        if (a.contact == -1 && b.contact == -1)
            return collated(AnsiToQString(a.partyName), AnsiToQString(b.partyName));
        return a.contact != b.contact;
    case kColTrunkGroup:
        // Known trunks compare their group texts, so different trunks in one group stay together.
        if (a.trunkIndex >= 0 && b.trunkIndex >= 0)
            return collated(AnsiToQString(ud.trunks[static_cast<std::size_t>(a.trunkIndex)].group),
                            AnsiToQString(ud.trunks[static_cast<std::size_t>(b.trunkIndex)].group));
        return a.trunkIndex != b.trunkIndex;
    default: return CompareByType(a, b, type, collator) != 0;
    }
}

}  // namespace korvel
