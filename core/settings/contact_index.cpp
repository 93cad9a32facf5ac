/*
 * Answers a dialed-number look-up among contacts with the same record the sorted binary search
 * would give, using a hash table built once per contact set. Build hashes every contact number. A
 * number without "*" stores its precomputed search answer. A number with "*" stores kAskSearch and
 * adds a mask of its star positions for its length. Find tries the set of lengths, then the
 * exact-number table, then each mask of that length, and falls back to SearchContacts whenever the
 * index cannot answer alone. Build must run before Find; Clear returns the index to search-only
 * mode.
 */
#include "core/settings/contact_index.h"

#include "core/settings/wildcards.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace korvel {

// The contacts must be sorted by CompareWithWildcards. A negative comparison means the contact
// sorts before number, so the search moves right. An empty set or an empty number gives -1.
int SearchContacts(const UDContact* contacts, std::size_t count, const char* number)
{
    if (count == 0 || number[0] == 0)
        return -1;
    int lo = 0;
    int hi = static_cast<int>(count) - 1;
    while (lo <= hi) {
        // Taking lo plus half the span means lo + hi is never formed, so the midpoint cannot
        // overflow.
        const int mid = lo + (hi - lo) / 2;
        const int c = CompareWithWildcards(contacts[mid].number, number);
        if (c == 0)
            return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

std::uint64_t FlatKeyHash(const ContactKey& key)
{
    // The words are multiplied side by side, not mixed one after another.
    return MixKey((key.w[0] * 0x9E3779B97F4A7C15ull) ^ (key.w[1] * 0xC2B2AE3D27D4EB4Full) ^
                  (key.w[2] * 0x165667B19E3779F9ull) ^ (key.w[3] * 0xD6E8FEB86659FD93ull));
}

bool ContactIndex::MayHold(std::uint64_t hash) const
{
    // The filter uses the high 32 bits of the hash while the table probes from the low bits, so
    // the two checks draw on different bits. This relies on Build having sized filter_, and Find
    // reaches here only when searchOnly_ is false.
    const std::uint64_t bit = hash >> 32 & filterMask_;
    return (filter_[bit >> 6] >> (bit & 63) & 1u) != 0;
}

const int32_t* ContactIndex::Lookup(const ContactKey& key) const
{
    const std::uint64_t hash = FlatKeyHash(key);
    if (!MayHold(hash))
        return nullptr;
    const int at = numbers_.Find(key, hash);
    return at < 0 ? nullptr : &answers_[static_cast<std::size_t>(at)];
}

void ContactIndex::Insert(const ContactKey& key, int32_t answer)
{
    // A key already present keeps its first answer, so a duplicate contact number never overwrites
    // it.
    if (Lookup(key))
        return;
    // This sets the same bit MayHold tests. The record put into the table is the index the answer
    // takes on push_back, so table and answers_ stay aligned.
    const std::uint64_t bit = FlatKeyHash(key) >> 32 & filterMask_;
    filter_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    numbers_.Put(key, static_cast<int>(answers_.size()));
    answers_.push_back(answer);
}

void ContactIndex::Clear()
{
    count_ = 0;
    searchOnly_ = true;
    numbers_.Clear();
    answers_.clear();
    lengths_ = 0;
    filter_.clear();
    filterMask_ = 0;
    masks_.clear();
    std::fill(std::begin(maskBegin_), std::end(maskBegin_), uint16_t{0});
    std::fill(std::begin(searchLength_), std::end(searchLength_), false);
}

void ContactIndex::Build(const UDContact* contacts, std::size_t count)
{
    Clear();
    count_ = count;
    // One unterminated number leaves the whole index search-only, with count_ already recorded.
    for (std::size_t i = 0; i < count; ++i)
        if (strnlen(contacts[i].number, kKeyBytes) == kKeyBytes)
            return;
    searchOnly_ = false;

    numbers_.Reserve(count);
    answers_.reserve(count);
    // The filter gets sixteen bits per contact, at least 512, rounded up to a power of two so a
    // mask replaces a modulo. For example, 100 contacts give 1600 bits, rounded to 2048 bits in 32
    // words with filterMask_ 2047.
    const std::size_t filterBits = std::bit_ceil(std::max<std::size_t>(count * 16, 512));
    filter_.assign(filterBits / 64, 0);
    filterMask_ = filterBits - 1;

    std::vector<uint32_t> starsByLength[kKeyBytes];
    for (std::size_t i = 0; i < count; ++i) {
        const char* number = contacts[i].number;
        ContactKey key{};
        const std::size_t length = strnlen(number, kKeyBytes);
        std::memcpy(&key, number, length);
        // Here length is below 32, so the shift stays inside the 32-bit lengths_.
        lengths_ |= 1u << length;
        uint32_t stars = 0;
        for (std::size_t k = 0; k < length; ++k)
            if (number[k] == '*')
                stars |= 1u << k;
        if (stars == 0) {
            // Checking here, and not only inside Insert, lets a duplicate number skip the search.
            // The stored answer is whatever the search returns, which may be -1.
            if (!Lookup(key))
                Insert(key, SearchContacts(contacts, count, number));
            continue;
        }
        // Bit k of stars marks a "*" at position k. Contacts of one length with the same star
        // layout share one mask.
        Insert(key, kAskSearch);
        std::vector<uint32_t>& kinds = starsByLength[length];
        if (std::find(kinds.begin(), kinds.end(), stars) == kinds.end())
            kinds.push_back(stars);
    }

    for (std::size_t length = 0; length < kKeyBytes; ++length) {
        maskBegin_[length] = static_cast<uint16_t>(masks_.size());
        const std::vector<uint32_t>& kinds = starsByLength[length];
        // maskBegin_[length] is still written for a skipped length, leaving it an empty range so
        // the next length's range starts in the right place.
        if (kinds.size() > static_cast<std::size_t>(kMaxMasksPerLength)) {
            searchLength_[length] = true;
            continue;
        }
        for (uint32_t stars : kinds) {
            Mask m{};
            auto* keep = reinterpret_cast<unsigned char*>(&m.keep);
            auto* star = reinterpret_cast<unsigned char*>(&m.stars);
            // Example: contact "12*4" has length 4 and stars 0b0100, so keep clears byte 2 and
            // stars sets it to "*". A dialed "1234" then masks to "12*4".
            for (std::size_t k = 0; k < kKeyBytes; ++k) {
                const bool isStar = k < length && (stars >> k & 1u);
                keep[k] = isStar ? 0 : 0xFF;
                star[k] = isStar ? '*' : 0;
            }
            masks_.push_back(m);
        }
    }
    // This closing entry makes maskBegin_[length + 1] exist for length 31. With at most 16 masks
    // for each of 32 lengths, the count fits in uint16_t.
    maskBegin_[kKeyBytes] = static_cast<uint16_t>(masks_.size());
}

int ContactIndex::Find(const UDContact* contacts, std::size_t count, const char* number) const
{
    // Only the count identifies the built set; a set with another count goes straight to the
    // search.
    if (searchOnly_ || count != count_)
        return SearchContacts(contacts, count, number);
    if (count == 0 || number[0] == 0)
        return -1;
    ContactKey key{};
    auto* bytes = reinterpret_cast<unsigned char*>(&key);
    std::size_t length = 0;
    // A "*" in the dialed number goes to the search at once, so the exact and masked look-ups
    // below only ever see star-free keys.
    for (; length < kKeyBytes && number[length] != 0; ++length) {
        if (number[length] == '*')
            return SearchContacts(contacts, count, number);
        bytes[length] = static_cast<unsigned char>(number[length]);
    }
    // Longer than every contact, or of no contact's length: no comparison comes out equal.
    if (length == kKeyBytes || !(lengths_ >> length & 1u))
        return -1;
    // The exact number's answer was searched once at Build.
    if (const int32_t* exact = Lookup(key))
        return *exact;
    if (searchLength_[length])
        return SearchContacts(contacts, count, number);
    // Only a wildcard contact can match now; when one does, the search decides.
    for (int m = maskBegin_[length]; m < maskBegin_[length + 1]; ++m) {
        // Each mask puts "*" exactly where one star layout has them. The masked key therefore
        // equals a wildcard contact number of that layout whenever the other bytes agree, and such
        // a hit holds kAskSearch.
        ContactKey masked;
        for (std::size_t w = 0; w < kKeyBytes / 8; ++w)
            masked.w[w] = (key.w[w] & masks_[m].keep.w[w]) | masks_[m].stars.w[w];
        if (Lookup(masked))
            return SearchContacts(contacts, count, number);
    }
    return -1;
}

}  // namespace korvel
