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

// A busy wait: the worker's finish handler runs while messages are processed.
void CpuTests::WaitForWorker() {
    while (store_.DoneCount == 0) p_.frame.ProcessMessages();
}

void CpuTests::CalcTest() {
    TTestTime& time = store_.CalcTime;
    time.StartTick = TickNow(p_.clock);
    for (std::int32_t k = 1; k <= Passes; ++k) {
        CalcUiPass(k, rounds_);
        if (k < Passes) p_.frame.ProcessMessages();
    }
    WaitForWorker();
    time.EndTick = TickNow(p_.clock);
    time.Elapsed = time.EndTick - time.StartTick;
    p_.controls.SetText(Control::KCalc, SecondsText(time.Elapsed));
    p_.frame.ProcessMessages();
}

void CpuTests::TrigTest() {
    TTestTime& time = store_.TrigTime;
    time.StartTick = TickNow(p_.clock);
    for (int k = 1; k <= Passes; ++k) {
        FloatPass(k, rounds_);
        if (k < Passes) p_.frame.ProcessMessages();
    }
    WaitForWorker();
    time.EndTick = TickNow(p_.clock);
    time.Elapsed = time.EndTick - time.StartTick;
    p_.controls.SetText(Control::KTrig, SecondsText(time.Elapsed));
    p_.frame.RepaintNow();
    p_.frame.ProcessMessages();
}
