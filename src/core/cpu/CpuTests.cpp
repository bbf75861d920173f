#include "core/cpu/CpuTests.h"

void CpuTests::StartCalc() {}
void CpuTests::CalcTest() {}
void CpuTests::StartRoot() {}
void CpuTests::TrigTest() {}
