#pragma once

#include "core/ResultStore.h"
#include "platform/Platform.h"

// The Integer and Float tests: a load on the user-interface thread while a worker runs its own.
class CpuTests {
public:
    CpuTests(Platform& platform, ResultStore& store) : p_(platform), store_(store) {}
    void StartCalc();  // starts the integer worker TCalc, CalcDone as its finish handler
    void CalcTest();
    void StartRoot();  // starts the float worker TRoot, RootDone as its finish handler
    void TrigTest();

private:
    Platform& p_;
    ResultStore& store_;
};
