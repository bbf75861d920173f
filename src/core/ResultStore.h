#pragma once

#include "core/Tenths.h"

#include <QString>

#include <cstdint>

struct TTestTime {
    Tenths StartTick = 0;
    Tenths EndTick = 0;
    Tenths Elapsed = 0;
    // the same timed part on the monotonic clock, in nanoseconds
    std::int64_t StartNs = 0;
    std::int64_t PreciseNs = 0;
    bool Finished = false;  // the test's routine ran to its end in this run
};

// The program-wide results and run state; touched only on the user-interface thread.
struct ResultStore {
    TTestTime CalcTime, TrigTime, SquareTime, CircleTime, TriangleTime, TextTime, ScrollTime, MemoryTime,
        WriteTime, ReadTime;
    Tenths TotalTime = 0;
    // WriteTime.Elapsed / 10 and ReadTime.Elapsed / 10: seconds, fixed point with four decimals (× 10,000)
    std::int64_t WriteSeconds = 0;
    std::int64_t ReadSeconds = 0;

    std::int32_t StopCode = 0;  // 0 proceeding, 9 stopped
    std::int32_t DoneCount = 0;  // finished workers of the running CPU test
    std::int32_t ProcessorCount = 0;

    // copies of the stored settings, re-read by each reader
    QString WorkDrive;
    QString YourName;
    QString PCName;

    std::int32_t FileNumber = 0;  // work-file counter, never reset while the program runs
};

constexpr std::int32_t StopCodeProceed = 0;
constexpr std::int32_t StopCodeStopped = 9;
