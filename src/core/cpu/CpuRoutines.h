#pragma once

#include "core/RunState.h"
#include "core/cpu/CpuLoops.h"
#include "ports/machine/Clock.h"
#include "ports/machine/WorkerThreads.h"
#include "ports/ui/WindowFrame.h"

#include <cstdint>
#include <functional>

// The arithmetic of the four loops, pass k of five. A run uses the program's own (CpuLoops) at ten million
// rounds per pass; tests put shorter or recording passes in their place.
struct CpuLoads {
    using Pass = std::function<void(int k, std::int32_t rounds)>;
    std::int32_t roundsPerPass = CpuLoops::RoundsPerPass;
    Pass integerWorker = [](int k, std::int32_t rounds) { CpuLoops::IntegerWorkerPass(k, rounds); };
    Pass integerUi = [](int k, std::int32_t rounds) { CpuLoops::IntegerUiPass(k, rounds); };
    Pass floatWorker = [](int k, std::int32_t rounds) { CpuLoops::FloatPass(k, rounds); };
    Pass floatUi = [](int k, std::int32_t rounds) { CpuLoops::FloatPass(k, rounds); };
};

// The Integer and Float tests: a load on the user-interface thread while a worker runs its own.
class CpuRoutines {
public:
    CpuRoutines(WindowFrame& frame, Clock& clock, WorkerThreads& threads, RunState& store, CpuLoads loads = {})
        : frame_(frame), clock_(clock), threads_(threads), store_(store), loads_(std::move(loads)) {}
    // Each test starts its worker (WorkerDone as the worker's finish handler), then times its own load.
    void StartIntegerWorker();
    void IntegerTest();
    void StartFloatWorker();
    void FloatTest();
    void WorkerDone() { ++store_.finishedWorkers; }

private:
    void TimeWithWorker(TestTime& time, const CpuLoads::Pass& pass);

    WindowFrame& frame_;
    Clock& clock_;
    WorkerThreads& threads_;
    RunState& store_;
    CpuLoads loads_;
};

// The workers' loads: five passes each, touching nothing shared.
struct IntegerWorker {
    static void Execute(const CpuLoads& loads);
};
struct FloatWorker {
    static void Execute(const CpuLoads& loads);
};
