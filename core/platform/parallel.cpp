// A hand-made pool rather than oneTBB's parallel_for: loading and rating a million calls ran
// faster on it with eight cores and with two.
#include "core/platform/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace korvel {
namespace {

// The processors this process may run on (taskset, cpusets), not every one the machine has:
// more threads than those only take turns on them.
unsigned UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// Worker threads that sleep between passes; the thread that calls Run works as one more. A pass
// publishes its body and range under mutex_ and bumps generation_ to wake the workers. Every
// thread then claims slices from the shared counter next_ until none remain.
class Pool {
public:
    Pool()
    {
        // With one usable processor this is 0, so no workers are made and every pass runs on the
        // caller alone.
        const int workers = static_cast<int>(std::min(UsableProcessors(), 16u)) - 1;
        for (int i = 0; i < workers; ++i)
            threads_.emplace_back([this] { Work(); });
    }

    ~Pool()
    {
        {
            std::lock_guard lock(mutex_);
            // This is set under the lock so that a worker between checking its wait condition and
            // sleeping cannot miss it.
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_)
            t.join();
    }

    int Threads() const { return static_cast<int>(threads_.size()) + 1; }

    void Run(std::size_t count, std::size_t slice,
             const std::function<void(std::size_t, std::size_t)>& body)
    {
        // Holding runMutex_ for the whole pass keeps a second caller from replacing body_ and the
        // counters while workers still use them. A body that calls ParallelFor would try to take
        // this lock again on the same thread.
        std::unique_lock run(runMutex_);  // one pass at a time
        {
            std::lock_guard lock(mutex_);
            body_ = &body;
            count_ = count;
            slice_ = slice;
            next_.store(0);
            // Every worker must report once for this generation, even one that finds no slice
            // left, before Run may return and drop body_.
            pending_ = threads_.size();
            ++generation_;
        }
        wake_.notify_all();
        Drain();
        std::unique_lock lock(mutex_);
        // Waiting for pending_ to reach 0 means no worker still reads body_, count_ or slice_ once
        // the pass ends.
        done_.wait(lock, [this] { return pending_ == 0; });
        body_ = nullptr;
    }

private:
    void Drain()
    {
        for (;;) {
            // fetch_add hands each thread a distinct start. Count 10 with slice 4 yields 0, 4 and
            // 8, giving [0,4), [4,8) and [8,10); the next start, 12, ends the loop.
            const std::size_t begin = next_.fetch_add(slice_);
            if (begin >= count_)
                return;
            (*body_)(begin, std::min(count_, begin + slice_));
        }
    }

    void Work()
    {
        std::size_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                // A worker wakes only for stop or for a generation it has not yet run, so it runs
                // each pass at most once.
                wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
                if (stop_)
                    return;
                seen = generation_;
            }
            Drain();
            {
                std::lock_guard lock(mutex_);
                // pending_ is decremented after Drain, so Run sees 0 only once this worker has
                // finished its last slice.
                --pending_;
            }
            done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex runMutex_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    bool stop_ = false;
    std::size_t generation_ = 0;
    std::size_t pending_ = 0;
    const std::function<void(std::size_t, std::size_t)>* body_ = nullptr;
    std::size_t count_ = 0, slice_ = 1;
    std::atomic<std::size_t> next_{0};
};

Pool& ThePool()
{
    // The pool is built on first use, which starts the worker threads; they are joined when
    // statics are destroyed at exit.
    static Pool pool;
    return pool;
}

}  // namespace

int ParallelThreads() { return ThePool().Threads(); }

void ParallelFor(std::size_t count, std::size_t minSlice,
                 const std::function<void(std::size_t, std::size_t)>& body)
{
    if (count == 0)
        return;
    // A few slices per thread so uneven work still balances.
    const auto slices = static_cast<std::size_t>(ThePool().Threads()) * 4;
    // The slice size is count / slices rounded up. With 8 threads there are 32 slices, and count
    // 1000 gives a slice of 32 (31.25 rounded up) unless minSlice is larger.
    ParallelForSlices(count, std::max(minSlice, (count + slices - 1) / slices), body);
}

std::size_t SliceCount(std::size_t n, std::size_t minSlice)
{
    const auto most = 4 * static_cast<std::size_t>(std::max(1, ParallelThreads()));
    // This is n / minSlice kept between 1 and four per thread. For example, n 1000 with minSlice
    // 100 gives 10, cut to 8 with two threads; a minSlice of 0 counts as 1.
    return std::clamp<std::size_t>(n / std::max<std::size_t>(minSlice, 1), 1, most);
}

void ParallelForSlices(std::size_t count, std::size_t slice,
                       const std::function<void(std::size_t, std::size_t)>& body)
{
    if (count == 0)
        return;
    // With a slice of 0, fetch_add would hand out the same start forever.
    slice = std::max<std::size_t>(slice, 1);
    // A range that fits in one slice runs on the caller without waking the pool or taking
    // runMutex_.
    if (count <= slice) {
        body(0, count);
        return;
    }
    ThePool().Run(count, slice, body);
}

}  // namespace korvel
