#pragma once

#include <cstdint>

// The arithmetic of the Integer and Float tests. Every operation is carried out at run time:
// 32-bit signed values wrap around, single-precision results are rounded and stored one by one.
namespace CpuLoops {

constexpr int Passes = 5;
constexpr std::int32_t RoundsPerPass = 10'000'000;

struct WorkerValues {
    std::int32_t a;
    std::int32_t b;
};

// Integer worker pass k: a := k - 1; b := a + 1; then per round i: a + i, a - i, b * i, b div i,
// with a and b written back to memory after every operation.
WorkerValues IntegerWorkerPass(std::int32_t k, std::int32_t rounds);

// User-interface integer pass k: a := k; per round i: a := (a * i) div i, with a in a register.
std::int32_t IntegerUiPass(std::int32_t k, std::int32_t rounds);

// Float pass F(k), k from 1 to 5: x from its stored starting value, y = 1e-7; per round
// x + y, x - y, x * y, x / y, each rounded to single precision and written back to memory.
float FloatPass(int k, std::int32_t rounds);

// The single-precision number nearest to k * 1e-7, as a stored constant.
float FloatStart(int k);

}  // namespace CpuLoops
