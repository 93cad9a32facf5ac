#include "core/workspace/radix_sort.h"

#include "core/platform/parallel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

namespace korvel {
namespace {

using Histogram = std::array<std::size_t, 256>;

}  // namespace

void RadixSortRows(uint64_t* keys, uint32_t* rows, uint64_t* scratchKeys, uint32_t* scratchRows,
                   std::size_t n)
{
    if (n < 2)
        return;
    // Every pass counts and scatters slice by slice on the pool; a slice's offsets for a byte
    // value follow those of the slices before it, so every pass stays stable.
    const std::size_t slices =
        std::clamp<std::size_t>(n / 65536, 1, static_cast<std::size_t>(ParallelThreads()));
    auto sliceBegin = [&](std::size_t s) { return n * s / slices; };

    // Which bytes differ at all: the same whatever the order, so counted once.
    std::vector<std::array<Histogram, 8>> all(slices);
    ParallelFor(slices, 1, [&](std::size_t b, std::size_t e) {
        for (std::size_t s = b; s < e; ++s) {
            for (Histogram& h : all[s])
                h.fill(0);
            for (std::size_t i = sliceBegin(s); i < sliceBegin(s + 1); ++i)
                for (int byte = 0; byte < 8; ++byte)
                    ++all[s][byte][(keys[i] >> (8 * byte)) & 0xFF];
        }
    });

    uint64_t* fromKeys = keys;
    uint32_t* fromRows = rows;
    uint64_t* toKeys = scratchKeys;
    uint32_t* toRows = scratchRows;
    std::vector<Histogram> offsets(slices);
    bool firstPass = true;
    for (int byte = 0; byte < 8; ++byte) {
        const std::size_t value = (fromKeys[0] >> (8 * byte)) & 0xFF;
        std::size_t same = 0;
        for (std::size_t s = 0; s < slices; ++s)
            same += all[s][byte][value];
        if (same == n)
            continue;
        // The slices of the current order; the first pass can use the counts already taken.
        if (!firstPass) {
            ParallelFor(slices, 1, [&](std::size_t b, std::size_t e) {
                for (std::size_t s = b; s < e; ++s) {
                    offsets[s].fill(0);
                    for (std::size_t i = sliceBegin(s); i < sliceBegin(s + 1); ++i)
                        ++offsets[s][(fromKeys[i] >> (8 * byte)) & 0xFF];
                }
            });
        } else {
            for (std::size_t s = 0; s < slices; ++s)
                offsets[s] = all[s][byte];
        }
        firstPass = false;
        std::size_t offset = 0;
        for (int v = 0; v < 256; ++v)
            for (std::size_t s = 0; s < slices; ++s) {
                const std::size_t count = offsets[s][v];
                offsets[s][v] = offset;
                offset += count;
            }
        ParallelFor(slices, 1, [&](std::size_t b, std::size_t e) {
            for (std::size_t s = b; s < e; ++s) {
                Histogram& at = offsets[s];
                for (std::size_t i = sliceBegin(s); i < sliceBegin(s + 1); ++i) {
                    const std::size_t to = at[(fromKeys[i] >> (8 * byte)) & 0xFF]++;
                    toKeys[to] = fromKeys[i];
                    toRows[to] = fromRows[i];
                }
            }
        });
        std::swap(fromKeys, toKeys);
        std::swap(fromRows, toRows);
    }
    if (fromKeys != keys) {
        std::memcpy(keys, fromKeys, n * sizeof *keys);
        std::memcpy(rows, fromRows, n * sizeof *rows);
    }
}

}  // namespace korvel
