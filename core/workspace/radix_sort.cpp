#include "core/workspace/radix_sort.h"

#include <cstring>
#include <utility>
#include <vector>

namespace korvel {

void RadixSortRows(uint64_t* keys, uint32_t* rows, uint64_t* scratchKeys, uint32_t* scratchRows,
                   std::size_t n)
{
    if (n < 2)
        return;
    std::vector<std::size_t> counts(8 * 256, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const uint64_t k = keys[i];
        for (int b = 0; b < 8; ++b)
            ++counts[static_cast<std::size_t>(b) * 256 + ((k >> (8 * b)) & 0xFF)];
    }
    uint64_t* fromKeys = keys;
    uint32_t* fromRows = rows;
    uint64_t* toKeys = scratchKeys;
    uint32_t* toRows = scratchRows;
    for (int b = 0; b < 8; ++b) {
        std::size_t* count = counts.data() + static_cast<std::size_t>(b) * 256;
        const uint64_t first = (fromKeys[0] >> (8 * b)) & 0xFF;
        if (count[first] == n)
            continue;  // every key has the same byte here
        std::size_t offset = 0;
        for (int v = 0; v < 256; ++v) {
            const std::size_t c = count[v];
            count[v] = offset;
            offset += c;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t at = count[(fromKeys[i] >> (8 * b)) & 0xFF]++;
            toKeys[at] = fromKeys[i];
            toRows[at] = fromRows[i];
        }
        std::swap(fromKeys, toKeys);
        std::swap(fromRows, toRows);
    }
    if (fromKeys != keys) {
        std::memcpy(keys, fromKeys, n * sizeof *keys);
        std::memcpy(rows, fromRows, n * sizeof *rows);
    }
}

}  // namespace korvel
