#pragma once

#include <cmath>
#include <cstdint>

// Nearest whole number, a value exactly halfway going to the even neighbour.
inline std::int64_t RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double diff = value - down;
    if (diff > 0.5) return static_cast<std::int64_t>(down) + 1;
    if (diff < 0.5) return static_cast<std::int64_t>(down);
    const auto even = static_cast<std::int64_t>(down);
    return even % 2 == 0 ? even : even + 1;
}
