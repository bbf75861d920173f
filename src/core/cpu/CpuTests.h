#pragma once

#include "core/ResultStore.h"
#include "core/cpu/CpuLoops.h"
#include "ports/Platform.h"

#include <cstdint>
#include <functional>

// The arithmetic of the four loops, pass k of five. A run uses the program's own (CpuLoops) at ten million
// rounds per pass; tests put shorter or recording passes in their place.
struct CpuLoads {
    using Pass = std::function<void(int k, std::int32_t rounds)>;
    std::int32_t roundsPerPass = CpuLoops::RoundsPerPass;
    Pass calcWorker = [](int k, std::int32_t rounds) { CpuLoops::CalcWorkerPass(k, rounds); };
    Pass calcUi = [](int k, std::int32_t rounds) { CpuLoops::CalcUiPass(k, rounds); };
    Pass rootWorker = [](int k, std::int32_t rounds) { CpuLoops::FloatPass(k, rounds); };
    Pass trigUi = [](int k, std::int32_t rounds) { CpuLoops::FloatPass(k, rounds); };
};

// The Integer and Float tests: a load on the user-interface thread while a worker runs its own.
class CpuTests {
public:
    CpuTests(Platform& platform, ResultStore& store, CpuLoads loads = {})
        : p_(platform), store_(store), loads_(std::move(loads)) {}
    void StartCalc();  // starts the integer worker TCalc, CalcDone as its finish handler
    void CalcTest();
    void StartRoot();  // starts the float worker TRoot, RootDone as its finish handler
    void TrigTest();
    void CalcDone() { ++store_.DoneCount; }
    void RootDone() { ++store_.DoneCount; }

private:
    void TimeWithWorker(TTestTime& time, const CpuLoads::Pass& pass);

    Platform& p_;
    ResultStore& store_;
    CpuLoads loads_;
};

// The workers' loads: five passes each, touching nothing shared.
struct TCalc {
    static void Execute(const CpuLoads& loads);
};
struct TRoot {
    static void Execute(const CpuLoads& loads);
};
