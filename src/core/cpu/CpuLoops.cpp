// Built without floating-point contraction or vectorising (see src/core/CMakeLists.txt), so that
// each single-precision operation stays a separate, rounded instruction.
#include "core/cpu/CpuLoops.h"

#include <array>

namespace CpuLoops {

namespace {

// Signed 32-bit arithmetic with wrap-around and no undefined behaviour for the optimiser to use.
inline std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t Mul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

constexpr std::array<float, 5> Starts{1e-7f, 2e-7f, 3e-7f, 4e-7f, 5e-7f};
constexpr float Y = 1e-7f;

}  // namespace

WorkerValues IntegerWorkerPass(std::int32_t k, std::int32_t rounds) {
    volatile std::int32_t a = k - 1;
    volatile std::int32_t b = a + 1;
    for (std::int32_t i = 1; i <= rounds; ++i) {
        a = Add(a, i);
        a = Sub(a, i);
        b = Mul(b, i);
        b = b / i;  // i > 0: never the one overflowing quotient
    }
    return {a, b};
}

std::int32_t IntegerUiPass(std::int32_t k, std::int32_t rounds) {
    std::int32_t a = k;
    for (std::int32_t i = 1; i <= rounds; ++i) {
        a = Mul(a, i) / i;
        // a must be in a register here and its value is unknown to the optimiser afterwards,
        // so no round can be folded, hoisted or dropped
        asm volatile("" : "+r"(a));
    }
    return a;
}

float FloatStart(int k) { return Starts.at(static_cast<std::size_t>(k - 1)); }

float FloatPass(int k, std::int32_t rounds) {
    volatile float x = FloatStart(k);
    for (std::int32_t i = 1; i <= rounds; ++i) {
        x = x + Y;
        x = x - Y;
        x = x * Y;
        x = x / Y;
    }
    return x;
}

}  // namespace CpuLoops
