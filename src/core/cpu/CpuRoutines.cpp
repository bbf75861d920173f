#include "core/cpu/CpuRoutines.h"

#include "core/TickClock.h"

using CpuLoops::Passes;

namespace {

void FivePasses(const CpuLoads::Pass& pass, std::int32_t rounds) {
    for (int k = 1; k <= Passes; ++k) pass(k, rounds);
}

}  // namespace

void IntegerWorker::Execute(const CpuLoads& loads) { FivePasses(loads.integerWorker, loads.roundsPerPass); }

void FloatWorker::Execute(const CpuLoads& loads) { FivePasses(loads.floatWorker, loads.roundsPerPass); }

// The worker gets its own copy of the loads, so that it shares nothing with the user-interface thread.
void CpuRoutines::StartIntegerWorker() {
    threads_.Start([loads = loads_] { IntegerWorker::Execute(loads); }, [this] { WorkerDone(); });
}

void CpuRoutines::StartFloatWorker() {
    threads_.Start([loads = loads_] { FloatWorker::Execute(loads); }, [this] { WorkerDone(); });
}

// Times the five user-interface passes, then a busy wait until the worker's finish handler has run
// (it runs while messages are processed).
void CpuRoutines::TimeWithWorker(TestTime& time, const CpuLoads::Pass& pass) {
    StartTiming(time, clock_, store_.timedPartWatcher);
    for (int k = 1; k <= Passes; ++k) {
        pass(k, loads_.roundsPerPass);
        if (k < Passes) frame_.ProcessMessages();
    }
    while (store_.finishedWorkers == 0) frame_.ProcessMessages();
    EndTiming(time, clock_, store_.timedPartWatcher);
}

void CpuRoutines::IntegerTest() { TimeWithWorker(store_.Time(TestId::Integer), loads_.integerUi); }

void CpuRoutines::FloatTest() { TimeWithWorker(store_.Time(TestId::Float), loads_.floatUi); }
