#pragma once

#include <cstdint>
#include <limits>

// The bootstrap's source of draws: xoshiro256++, seeded through splitmix64. A bootstrap of two 500-run series
// over a dozen tests takes a hundred million draws, and this engine gives them several times faster than the
// standard's Mersenne twister, with the same statistical quality for resampling and the same sequence on every
// platform for one seed.
class ResampleDraws {
public:
    using result_type = std::uint64_t;

    explicit ResampleDraws(std::uint64_t seed) {
        for (std::uint64_t& word : state_) word = SplitMix(seed);
    }
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() {
        const std::uint64_t result = RotateLeft(state_[0] + state_[3], 23) + state_[0];
        const std::uint64_t shifted = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }

private:
    static std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15U);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9U;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebU;
        return z ^ (z >> 31);
    }

    std::uint64_t state_[4] = {};
};
