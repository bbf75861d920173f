#include "core/ProgramRoutines.h"

#include <stdexcept>

void ProgramRoutines::Run(TestId test) {
    switch (test) {
    case TestId::Integer: cpu_.StartIntegerWorker(); return cpu_.IntegerTest();
    case TestId::Float: cpu_.StartFloatWorker(); return cpu_.FloatTest();
    case TestId::Quadrangle: return Graphics().QuadrangleTest();
    case TestId::Circle: return Graphics().CircleTest();
    case TestId::Triangle: return Graphics().TriangleTest();
    case TestId::Text: return Graphics().TextTest();
    case TestId::Scroll: return Graphics().ScrollTest();
    case TestId::Memory: return memDisk_.MemoryTest();
    case TestId::DiskWrite: return memDisk_.DiskWriteTest();
    case TestId::DiskRead: return memDisk_.DiskReadTest();
    // not in the window's sequence: the engine runs them as a run of their own
    case TestId::IntegerAllCores:
    case TestId::FloatAllCores: return;
    }
}

// Callers leave the drawing tests out where there is no window; reaching one anyway is a wiring error.
GraphicsRoutines& ProgramRoutines::Graphics() {
    if (!graphics_) throw std::logic_error("the drawing tests need a window");
    return *graphics_;
}
