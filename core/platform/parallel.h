#pragma once
// A small pool of worker threads for splitting one pass over many calls into slices.
#include <cstddef>
#include <functional>

namespace korvel {

// Runs body(begin, end) over [0, count) in slices on the pool and the calling thread; returns
// when every slice is done. Slices never overlap; small counts run on the caller alone.
// body must not call ParallelFor itself.
void ParallelFor(std::size_t count, std::size_t minSlice,
                 const std::function<void(std::size_t begin, std::size_t end)>& body);

// ParallelFor in slices of exactly `slice` (the last may be shorter), for work that is already
// cut into even pieces: the threads then finish within one piece of each other.
void ParallelForSlices(std::size_t count, std::size_t slice,
                       const std::function<void(std::size_t begin, std::size_t end)>& body);

// Number of threads ParallelFor uses (the caller included).
int ParallelThreads();

// For passes that keep a result per slice: how many slices of at least minSlice items to cut
// n items into, a few per thread so that uneven slices still balance (at least one).
std::size_t SliceCount(std::size_t n, std::size_t minSlice);
// Where slice s of `slices` over n items begins; slice s ends where s + 1 begins.
inline std::size_t SliceBegin(std::size_t n, std::size_t s, std::size_t slices)
{
    return n * s / slices;
}

}  // namespace korvel
