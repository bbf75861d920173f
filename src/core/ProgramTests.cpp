/*
 * Sends each test id of the window's sequence to its routine. The two CPU tests start their worker
 * first and then enter the test.
 */
#include "core/ProgramTests.h"

void ProgramTests::Run(TestId test) {
    switch (test) {
    case TestId::Integer: cpu_.StartIntegerWorker(); return cpu_.IntegerTest();
    case TestId::Float: cpu_.StartFloatWorker(); return cpu_.FloatTest();
    case TestId::Quadrangle: return graphics_.QuadrangleTest();
    case TestId::Circle: return graphics_.CircleTest();
    case TestId::Triangle: return graphics_.TriangleTest();
    case TestId::Text: return graphics_.TextTest();
    case TestId::Scroll: return graphics_.ScrollTest();
    case TestId::Memory: return memDisk_.MemoryTest();
    case TestId::DiskWrite: return memDisk_.DiskWriteTest();
    case TestId::DiskRead: return memDisk_.DiskReadTest();
    // not in the window's sequence: MainWindowLogic::RunAllCores runs them
    case TestId::IntegerAllCores:
    // An all-core id returns at once and leaves the store as it was, so a caller gets no result
    // from here.
    case TestId::FloatAllCores: return;
    }
}
