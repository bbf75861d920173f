#pragma once

#include "core/ResultStore.h"
#include "core/cpu/CpuLoops.h"
#include "platform/Platform.h"

#include <cstdint>

// The Integer and Float tests: a load on the user-interface thread while a worker runs its own.
class CpuTests {
public:
    // roundsPerPass is shortened only by tests; a run always does ten million rounds per pass.
    CpuTests(Platform& platform, ResultStore& store, std::int32_t roundsPerPass = CpuLoops::RoundsPerPass)
        : p_(platform), store_(store), rounds_(roundsPerPass) {}
    void StartCalc();  // starts the integer worker TCalc, CalcDone as its finish handler
    void CalcTest();
    void StartRoot();  // starts the float worker TRoot, RootDone as its finish handler
    void TrigTest();
    void CalcDone() { ++store_.DoneCount; }
    void RootDone() { ++store_.DoneCount; }

private:
    template <typename Pass>
    void TimeWithWorker(TTestTime& time, Pass pass);

    Platform& p_;
    ResultStore& store_;
    std::int32_t rounds_;
};

// The workers' loads: five passes each, touching nothing shared.
struct TCalc {
    static void Execute(std::int32_t roundsPerPass);
};
struct TRoot {
    static void Execute(std::int32_t roundsPerPass);
};
