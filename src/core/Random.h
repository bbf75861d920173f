#pragma once

#include <cstdint>
#include <random>

// The program-wide pseudo-random generator: Draw(n) is uniform from 0 to n - 1.
class Random {
public:
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    std::int32_t Draw(std::int32_t n) {
        return static_cast<std::int32_t>((static_cast<std::uint64_t>(engine_()) * static_cast<std::uint32_t>(n)) >> 32);
    }

private:
    std::mt19937 engine_;
};
