#pragma once
// A key-to-record table probed in one flat array, rebuilt whole with the settings: per-call
// look-ups touch one or two cache lines instead of walking a node list.
#include "core/settings/code_key.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace korvel {

inline std::uint64_t MixKey(std::uint64_t x)
{
    x ^= x >> 32;
    x *= 0x9E3779B97F4A7C15ull;
    return x ^ (x >> 29);
}

inline std::uint64_t FlatKeyHash(std::uint32_t key) { return MixKey(key); }

// Keys are NUL-padded, so hashing all N bytes gives equal keys equal hashes.
template <std::size_t N>
std::uint64_t FlatKeyHash(const CodeKey<N>& key)
{
    std::uint64_t h = 0;
    std::size_t i = 0;
    for (; i + 8 <= N; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, key.bytes + i, 8);
        h = MixKey(h ^ word);
    }
    for (; i < N; ++i)
        h = MixKey(h ^ static_cast<unsigned char>(key.bytes[i]));
    return h;
}

template <class Key>
class FlatIndex {
public:
    void Clear() { slots_.clear(); }

    // Sized for `count` keys at most half full, so probe runs stay short.
    void Reserve(std::size_t count)
    {
        const std::size_t size = std::bit_ceil(std::max<std::size_t>(count * 2, 8));
        slots_.assign(size, Slot{});
        mask_ = size - 1;
    }

    // A later Put of the same key replaces the earlier record. Reserve must have made room.
    void Put(const Key& key, int record)
    {
        for (std::size_t i = FlatKeyHash(key) & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.record < 0 || slot.key == key) {
                slot.key = key;
                slot.record = record;
                return;
            }
        }
    }

    int Find(const Key& key) const { return Find(key, FlatKeyHash(key)); }

    // hash: FlatKeyHash(key), when the caller has it already.
    int Find(const Key& key, std::uint64_t hash) const
    {
        if (slots_.empty())
            return -1;
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.record < 0 || slot.key == key)
                return slot.record;
        }
    }

private:
    struct Slot {
        Key key{};
        int record = -1;  // -1: empty
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
};

}  // namespace korvel
