#pragma once

#include "core/ResultStore.h"

#include <QString>

#include <array>

// Each test's work per run, as the report turns a time into a rate, in run order (the order of TestRows).
// The report divides `work` by its time in `timeUnitsPerSecond` (tenths for most tests, seconds for the
// disk tests) and then by `divisor`.
struct TestWork {
    const char* key;
    const char* name;  // as the report's rows and the results window name the test
    TTestTime ResultStore::*record;
    double work;
    double divisor;
    const char* unit;
    double timeUnitsPerSecond;
};

inline constexpr std::array<TestWork, 10> TestWorks{{
    {"integer", "Integer", &ResultStore::CalcTime, 100000000, 25, "KInOp/sec", 10},
    {"float", "Float", &ResultStore::TrigTime, 100000000, 25, "KFlOp/sec", 10},
    {"quadrangle", "Quadrangle", &ResultStore::SquareTime, 500000, 1, "Draws/sec", 10},
    {"circle", "Circle", &ResultStore::CircleTime, 500000, 1, "Draws/sec", 10},
    {"triangle", "Triangle", &ResultStore::TriangleTime, 500000, 1, "Draws/sec", 10},
    {"text", "Text", &ResultStore::TextTime, 500000, 1, "Draws/sec", 10},
    {"scroll", "Scroll", &ResultStore::ScrollTime, 25000, 1, "Lines/sec", 10},
    {"memory", "Memory", &ResultStore::MemoryTime, 10240, 1, "MByte/sec", 10},
    {"write", "HDD Write", &ResultStore::WriteTime, 100, 1, "MByte/sec", 1},
    {"read", "HDD Read", &ResultStore::ReadTime, 100, 1, "MByte/sec", 1},
}};

// The rate in the test's unit for a time in seconds; 0 for a time of 0 or less.
inline double RateOf(const TestWork& test, double seconds) {
    if (seconds <= 0) return 0;
    return test.work / (seconds * test.timeUnitsPerSecond) / test.divisor;
}

// The test with the key; nullptr for a key this program does not know.
inline const TestWork* TestWorkOf(const QString& key) {
    for (const TestWork& test : TestWorks)
        if (key == QLatin1String(test.key)) return &test;
    return nullptr;
}
