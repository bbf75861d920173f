#include "core/cpu/CpuTests.h"

#include "core/SecondsText.h"
#include "core/TickClock.h"

using namespace CpuLoops;

void TCalc::Execute(std::int32_t roundsPerPass) {
    for (std::int32_t k = 1; k <= Passes; ++k) CalcWorkerPass(k, roundsPerPass);
}

void TRoot::Execute(std::int32_t roundsPerPass) {
    for (int k = 1; k <= Passes; ++k) FloatPass(k, roundsPerPass);
}

void CpuTests::StartCalc() {
    const std::int32_t rounds = rounds_;
    p_.threads.Start([rounds] { TCalc::Execute(rounds); }, [this] { CalcDone(); });
}

void CpuTests::StartRoot() {
    const std::int32_t rounds = rounds_;
    p_.threads.Start([rounds] { TRoot::Execute(rounds); }, [this] { RootDone(); });
}

// Times the five user-interface passes, then a busy wait until the worker's finish handler has run
// (it runs while messages are processed).
template <typename Pass>
void CpuTests::TimeWithWorker(TTestTime& time, Pass pass) {
    StartTiming(time, p_.clock);
    for (int k = 1; k <= Passes; ++k) {
        pass(k, rounds_);
        if (k < Passes) p_.frame.ProcessMessages();
    }
    while (store_.DoneCount == 0) p_.frame.ProcessMessages();
    EndTiming(time, p_.clock);
}

void CpuTests::CalcTest() {
    TimeWithWorker(store_.CalcTime, CalcUiPass);
    p_.controls.SetText(Control::KCalc, SecondsText(store_.CalcTime.Elapsed));
    p_.frame.ProcessMessages();
}

void CpuTests::TrigTest() {
    TimeWithWorker(store_.TrigTime, FloatPass);
    p_.controls.SetText(Control::KTrig, SecondsText(store_.TrigTime.Elapsed));
    p_.frame.RepaintNow();
    p_.frame.ProcessMessages();
}
