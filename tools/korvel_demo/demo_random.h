#pragma once
// The demo data's only source of chance: xoshiro256** seeded through splitmix64, with integer
// draws only, so a seed gives the same bytes with every compiler and standard library.
// Defined here so the call generator's per-call draws inline.
#include <cstdint>
#include <vector>

namespace korvel {

inline uint64_t SplitMix64(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

class DemoRandom {
public:
    // Independent sequences for every (seed, stream) pair: the stream names what is drawn
    // (settings, one slice of one month's calls, ...).
    DemoRandom(uint64_t seed, uint64_t stream)
    {
        uint64_t mix = seed;
        uint64_t sm = SplitMix64(mix) ^ (stream * 0xD1B54A32D192ED03ull);
        for (uint64_t& s : s_)
            s = SplitMix64(sm);
    }

    uint64_t Next()
    {
        const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    // [0, n); 0 for n == 0. Multiply-shift: the bias is far below anything a demo shows.
    uint64_t Below(uint64_t n)
    {
        return static_cast<uint64_t>((static_cast<unsigned __int128>(Next()) * n) >> 64);
    }

    // [lo, hi], lo <= hi.
    int Between(int lo, int hi)
    {
        return lo + static_cast<int>(Below(static_cast<uint64_t>(hi - lo) + 1));
    }

    // True in perMille of 1000 draws.
    bool Chance(int perMille) { return Below(1000) < static_cast<uint64_t>(perMille); }

    char Digit() { return static_cast<char>('0' + Below(10)); }

private:
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t s_[4];
};

// Cumulative integer weights: Pick gives index i with probability weight[i] / total.
class DemoWeights {
public:
    void Add(uint32_t weight)
    {
        total_ += weight;
        cumulative_.push_back(total_);
    }
    bool Empty() const { return total_ == 0; }
    std::size_t Size() const { return cumulative_.size(); }

    // Needs a positive total.
    std::size_t Pick(DemoRandom& random) const
    {
        const uint64_t r = random.Below(total_);
        std::size_t lo = 0, hi = cumulative_.size() - 1;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (cumulative_[mid] > r)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    }

private:
    std::vector<uint64_t> cumulative_;
    uint64_t total_ = 0;
};

}  // namespace korvel
