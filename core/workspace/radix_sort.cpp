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

// Splits [0, n) into slices so that the slice of any position is one multiplication away:
// a pass can then count the next pass's byte per slice while it scatters.
class Slices {
public:
    Slices(std::size_t n, std::size_t count)
        : count_(count)
        , begin_(count + 1)
    {
        using Wide = unsigned __int128;
        mul_ = count == 1 ? 0 : static_cast<uint64_t>((Wide{count} << 64) / n + 1);
        begin_[0] = 0;
        for (std::size_t s = 1; s < count; ++s)
            begin_[s] = static_cast<std::size_t>(((Wide{s} << 64) + mul_ - 1) / mul_);
        begin_[count] = n;
    }
    std::size_t Count() const { return count_; }
    std::size_t Begin(std::size_t s) const { return begin_[s]; }
    std::size_t Of(std::size_t i) const
    {
        return static_cast<std::size_t>((static_cast<unsigned __int128>(i) * mul_) >> 64);
    }

private:
    std::size_t count_;
    uint64_t mul_ = 0;
    std::vector<std::size_t> begin_;
};

}  // namespace

void RadixSortRows(uint64_t* keys, uint32_t* rows, uint64_t* scratchKeys, uint32_t* scratchRows,
                   std::size_t n)
{
    if (n < 2)
        return;
    // Every pass scatters slice by slice on the pool; a slice's offsets for a byte value follow
    // those of the slices before it, so every pass stays stable.
    const Slices slices(
        n, std::clamp<std::size_t>(n / 65536, 1, static_cast<std::size_t>(ParallelThreads())));
    const std::size_t count = slices.Count();

    // Which bytes differ at all: the same whatever the order, so counted once.
    std::vector<std::array<Histogram, 8>> all(count);
    ParallelFor(count, 1, [&](std::size_t b, std::size_t e) {
        for (std::size_t s = b; s < e; ++s) {
            for (Histogram& h : all[s])
                h.fill(0);
            for (std::size_t i = slices.Begin(s); i < slices.Begin(s + 1); ++i)
                for (int byte = 0; byte < 8; ++byte)
                    ++all[s][byte][(keys[i] >> (8 * byte)) & 0xFF];
        }
    });
    std::array<int, 8> passes;
    int passCount = 0;
    for (int byte = 0; byte < 8; ++byte) {
        const std::size_t value = (keys[0] >> (8 * byte)) & 0xFF;
        std::size_t same = 0;
        for (std::size_t s = 0; s < count; ++s)
            same += all[s][byte][value];
        if (same != n)
            passes[passCount++] = byte;
    }

    uint64_t* fromKeys = keys;
    uint32_t* fromRows = rows;
    uint64_t* toKeys = scratchKeys;
    uint32_t* toRows = scratchRows;
    // offsets[s]: where slice s puts each byte value; next[s * count + d]: how often slice s
    // put each value of the next pass's byte into slice d.
    std::vector<Histogram> offsets(count);
    std::vector<Histogram> next(passCount > 1 ? count * count : 0);
    for (int pass = 0; pass < passCount; ++pass) {
        const int byte = passes[pass];
        if (pass == 0) {
            for (std::size_t s = 0; s < count; ++s)
                offsets[s] = all[s][byte];
        } else {
            for (std::size_t d = 0; d < count; ++d) {
                offsets[d].fill(0);
                for (std::size_t s = 0; s < count; ++s)
                    for (int v = 0; v < 256; ++v)
                        offsets[d][v] += next[s * count + d][v];
            }
        }
        std::size_t offset = 0;
        for (int v = 0; v < 256; ++v)
            for (std::size_t s = 0; s < count; ++s) {
                const std::size_t c = offsets[s][v];
                offsets[s][v] = offset;
                offset += c;
            }
        const bool countNext = pass + 1 < passCount;
        const int nextByte = countNext ? passes[pass + 1] : 0;
        ParallelFor(count, 1, [&](std::size_t b, std::size_t e) {
            for (std::size_t s = b; s < e; ++s) {
                Histogram& at = offsets[s];
                const std::size_t begin = slices.Begin(s), end = slices.Begin(s + 1);
                if (!countNext) {
                    for (std::size_t i = begin; i < end; ++i) {
                        const std::size_t to = at[(fromKeys[i] >> (8 * byte)) & 0xFF]++;
                        toKeys[to] = fromKeys[i];
                        toRows[to] = fromRows[i];
                    }
                    continue;
                }
                Histogram* const counts = &next[s * count];
                for (std::size_t d = 0; d < count; ++d)
                    counts[d].fill(0);
                for (std::size_t i = begin; i < end; ++i) {
                    const uint64_t k = fromKeys[i];
                    const std::size_t to = at[(k >> (8 * byte)) & 0xFF]++;
                    toKeys[to] = k;
                    toRows[to] = fromRows[i];
                    ++counts[slices.Of(to)][(k >> (8 * nextByte)) & 0xFF];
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
