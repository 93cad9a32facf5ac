#include "core/settings/contact_index.h"

#include "core/settings/wildcards.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace korvel {

int SearchContacts(const UDContact* contacts, std::size_t count, const char* number)
{
    if (count == 0 || number[0] == 0)
        return -1;
    int lo = 0;
    int hi = static_cast<int>(count) - 1;
    while (lo <= hi) {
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

uint64_t ContactIndex::Hash(const Key& key)
{
    uint64_t h = key.w[0] * 0x9E3779B97F4A7C15ull;
    h ^= std::rotl(key.w[1] * 0xC2B2AE3D27D4EB4Full, 17);
    h ^= std::rotl(key.w[2] * 0x165667B19E3779F9ull, 31);
    h ^= std::rotl(key.w[3] * 0xD6E8FEB86659FD93ull, 47);
    return (h ^ (h >> 29)) * 0x9E3779B97F4A7C15ull;
}

const ContactIndex::Entry* ContactIndex::Lookup(const Key& key) const
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = Hash(key) >> shift_;; s = (s + 1) & mask) {
        const uint32_t e = slots_[s];
        if (e == 0)
            return nullptr;
        if (entries_[e - 1].key == key)
            return &entries_[e - 1];
    }
}

void ContactIndex::Insert(const Key& key, int32_t answer)
{
    if (Lookup(key))
        return;
    entries_.push_back({key, answer});
    const std::size_t mask = slots_.size() - 1;
    std::size_t s = Hash(key) >> shift_;
    while (slots_[s] != 0)
        s = (s + 1) & mask;
    slots_[s] = static_cast<uint32_t>(entries_.size());
}

void ContactIndex::Clear()
{
    count_ = 0;
    searchOnly_ = true;
    slots_.clear();
    entries_.clear();
    masks_.clear();
    std::fill(std::begin(maskBegin_), std::end(maskBegin_), uint16_t{0});
    std::fill(std::begin(searchLength_), std::end(searchLength_), false);
}

void ContactIndex::Build(const UDContact* contacts, std::size_t count)
{
    Clear();
    count_ = count;
    for (std::size_t i = 0; i < count; ++i)
        if (strnlen(contacts[i].number, kKeyBytes) == kKeyBytes)
            return;
    searchOnly_ = false;

    const int bits = std::max(4, static_cast<int>(std::bit_width(count * 2)));
    slots_.assign(std::size_t{1} << bits, 0);
    shift_ = 64 - bits;
    entries_.reserve(count);

    std::vector<uint32_t> starsByLength[kKeyBytes];
    for (std::size_t i = 0; i < count; ++i) {
        const char* number = contacts[i].number;
        Key key{};
        const std::size_t length = strnlen(number, kKeyBytes);
        std::memcpy(&key, number, length);
        uint32_t stars = 0;
        for (std::size_t k = 0; k < length; ++k)
            if (number[k] == '*')
                stars |= 1u << k;
        if (stars == 0) {
            if (!Lookup(key))
                Insert(key, SearchContacts(contacts, count, number));
            continue;
        }
        Insert(key, kAskSearch);
        std::vector<uint32_t>& kinds = starsByLength[length];
        if (std::find(kinds.begin(), kinds.end(), stars) == kinds.end())
            kinds.push_back(stars);
    }

    for (std::size_t length = 0; length < kKeyBytes; ++length) {
        maskBegin_[length] = static_cast<uint16_t>(masks_.size());
        const std::vector<uint32_t>& kinds = starsByLength[length];
        if (kinds.size() > static_cast<std::size_t>(kMaxMasksPerLength)) {
            searchLength_[length] = true;
            continue;
        }
        for (uint32_t stars : kinds) {
            Mask m{};
            auto* keep = reinterpret_cast<unsigned char*>(&m.keep);
            auto* star = reinterpret_cast<unsigned char*>(&m.stars);
            for (std::size_t k = 0; k < kKeyBytes; ++k) {
                const bool isStar = k < length && (stars >> k & 1u);
                keep[k] = isStar ? 0 : 0xFF;
                star[k] = isStar ? '*' : 0;
            }
            masks_.push_back(m);
        }
    }
    maskBegin_[kKeyBytes] = static_cast<uint16_t>(masks_.size());
}

int ContactIndex::Find(const UDContact* contacts, std::size_t count, const char* number) const
{
    if (searchOnly_ || count != count_)
        return SearchContacts(contacts, count, number);
    if (count == 0 || number[0] == 0)
        return -1;
    Key key{};
    auto* bytes = reinterpret_cast<unsigned char*>(&key);
    std::size_t length = 0;
    for (; length < kKeyBytes && number[length] != 0; ++length) {
        if (number[length] == '*')
            return SearchContacts(contacts, count, number);
        bytes[length] = static_cast<unsigned char>(number[length]);
    }
    // Longer than every contact: no comparison comes out equal.
    if (length == kKeyBytes)
        return -1;
    // The exact number's answer was searched once at Build.
    if (const Entry* exact = Lookup(key))
        return exact->answer;
    if (searchLength_[length])
        return SearchContacts(contacts, count, number);
    // Only a wildcard contact can match now; when one does, the search decides.
    for (int m = maskBegin_[length]; m < maskBegin_[length + 1]; ++m) {
        Key masked;
        for (std::size_t w = 0; w < kKeyBytes / 8; ++w)
            masked.w[w] = (key.w[w] & masks_[m].keep.w[w]) | masks_[m].stars.w[w];
        if (Lookup(masked))
            return SearchContacts(contacts, count, number);
    }
    return -1;
}

}  // namespace korvel
