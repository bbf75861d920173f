#include "core/cpu/CpuTests.h"

#include "core/SecondsText.h"
#include "core/TickClock.h"

using CpuLoops::Passes;

namespace {

void FivePasses(const CpuLoads::Pass& pass, std::int32_t rounds) {
    for (int k = 1; k <= Passes; ++k) pass(k, rounds);
}

}  // namespace

void TCalc::Execute(const CpuLoads& loads) { FivePasses(loads.calcWorker, loads.roundsPerPass); }

void TRoot::Execute(const CpuLoads& loads) { FivePasses(loads.rootWorker, loads.roundsPerPass); }

// The worker gets its own copy of the loads, so that it shares nothing with the user-interface thread.
void CpuTests::StartCalc() {
    p_.threads.Start([loads = loads_] { TCalc::Execute(loads); }, [this] { CalcDone(); });
}

void CpuTests::StartRoot() {
    p_.threads.Start([loads = loads_] { TRoot::Execute(loads); }, [this] { RootDone(); });
}

// Times the five user-interface passes, then a busy wait until the worker's finish handler has run
// (it runs while messages are processed).
void CpuTests::TimeWithWorker(TTestTime& time, const CpuLoads::Pass& pass) {
    StartTiming(time, p_.clock);
    for (int k = 1; k <= Passes; ++k) {
        pass(k, loads_.roundsPerPass);
        if (k < Passes) p_.frame.ProcessMessages();
    }
    while (store_.DoneCount == 0) p_.frame.ProcessMessages();
    EndTiming(time, p_.clock);
}

void CpuTests::CalcTest() {
    TimeWithWorker(store_.CalcTime, loads_.calcUi);
    p_.controls.SetText(Control::KCalc, SecondsText(store_.CalcTime.Elapsed));
    p_.frame.ProcessMessages();
}

void CpuTests::TrigTest() {
    TimeWithWorker(store_.TrigTime, loads_.trigUi);
    p_.controls.SetText(Control::KTrig, SecondsText(store_.TrigTime.Elapsed));
    p_.frame.RepaintNow();
    p_.frame.ProcessMessages();
}
