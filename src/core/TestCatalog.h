#pragma once

#include "ports/ui/Control.h"

#include <QString>

#include <array>
#include <cstddef>
#include <span>

// The tests in run order. The main window's ten come first, a test's place being its row there; the
// all-core tests, run from the Results menu and the command line, follow them.
enum class TestId {
    Integer,
    Float,
    Quadrangle,
    Circle,
    Triangle,
    Text,
    Scroll,
    Memory,
    DiskWrite,
    DiskRead,
    IntegerAllCores,
    FloatAllCores
};

// What the report divides a test's work by: its time in tenths, or in seconds.
enum class RateTime { InTenths, InSeconds };

// Everything the program knows of a test besides its routine.
struct TestEntry {
    TestId id;
    const char* key;  // names the test in the history, exported files and on the command line; stored files rely on it
    // its caption, its row label in the report (kept: reports people compare rely on it) and in the command
    // line's table
    const char* name;
    const char* hint;    // the caption's hint (translated in the "TestCatalog" context)
    const char* status;  // the status line while it runs (translated alike)
    int pauseMs;         // untimed pause before it starts
    bool draws;          // runs on the drawing stage, so it needs a display
    bool redCaption;     // its caption turns red while it runs
    bool needsDiskData;  // the 100 MiB read-test file is written before the first such test
    // The rate in `unit`: `work` divided by the time (in `rateTime` units) and then by `divisor`.
    double work;
    double divisor;
    const char* unit;  // part of the report's rows and the history's records: kept as it is
    RateTime rateTime;
    int revision;  // bumped whenever the test's work changes

    constexpr std::size_t Index() const { return static_cast<std::size_t>(id); }
    constexpr Control CheckBox() const { return Control::OfRow(Control::RowCheckBox, static_cast<int>(id)); }
    constexpr Control Caption() const { return Control::OfRow(Control::RowCaption, static_cast<int>(id)); }
    constexpr Control Result() const { return Control::OfRow(Control::RowResult, static_cast<int>(id)); }
};

namespace catalog_detail {
inline constexpr int TestPauseMs = 1000;
inline constexpr const char* Drawing = QT_TRANSLATE_NOOP("TestCatalog", "Drawing ability measure.");
}  // namespace catalog_detail

inline constexpr std::array<TestEntry, 12> TestCatalog{{
    {TestId::Integer, "integer", "Integer", QT_TRANSLATE_NOOP("TestCatalog", "整数演算"),
     QT_TRANSLATE_NOOP("TestCatalog", "CPU Integer operation is being measured."), catalog_detail::TestPauseMs, false,
     true, false, 100000000, 25, "KInOp/sec", RateTime::InTenths, 1},
    {TestId::Float, "float", "Float", QT_TRANSLATE_NOOP("TestCatalog", "浮動小数演算"),
     QT_TRANSLATE_NOOP("TestCatalog", "CPU Floating decimal operation is being measured."), catalog_detail::TestPauseMs,
     false, true, false, 100000000, 25, "KFlOp/sec", RateTime::InTenths, 1},
    {TestId::Quadrangle, "quadrangle", "Quadrangle", QT_TRANSLATE_NOOP("TestCatalog", "四角形描画"),
     catalog_detail::Drawing, catalog_detail::TestPauseMs, true, false, false, 500000, 1, "Draws/sec",
     RateTime::InTenths, 1},
    {TestId::Circle, "circle", "Circle", QT_TRANSLATE_NOOP("TestCatalog", "円形描画"), catalog_detail::Drawing,
     catalog_detail::TestPauseMs, true, false, false, 500000, 1, "Draws/sec", RateTime::InTenths, 1},
    {TestId::Triangle, "triangle", "Triangle", QT_TRANSLATE_NOOP("TestCatalog", "三角形描画"), catalog_detail::Drawing,
     catalog_detail::TestPauseMs, true, false, false, 500000, 1, "Draws/sec", RateTime::InTenths, 1},
    {TestId::Text, "text", "Text", QT_TRANSLATE_NOOP("TestCatalog", "テキスト描画"), catalog_detail::Drawing,
     catalog_detail::TestPauseMs, true, false, false, 500000, 1, "Draws/sec", RateTime::InTenths, 1},
    {TestId::Scroll, "scroll", "Scroll", QT_TRANSLATE_NOOP("TestCatalog", "スクロール"), catalog_detail::Drawing,
     catalog_detail::TestPauseMs, true, false, false, 25000, 1, "Lines/sec", RateTime::InTenths, 1},
    // Memory pauses inside its routine, after it has taken its buffers.
    {TestId::Memory, "memory", "Memory", QT_TRANSLATE_NOOP("TestCatalog", "メモリー転送"),
     QT_TRANSLATE_NOOP("TestCatalog", "Memory transfer ability measuring."), 0, false, true, false, 10240, 1,
     "MByte/sec", RateTime::InTenths, 1},
    {TestId::DiskWrite, "write", "HDD Write", QT_TRANSLATE_NOOP("TestCatalog", "ディスク書込み"),
     QT_TRANSLATE_NOOP("TestCatalog", "HDD Writing ability measure."), 0, false, true, true, 100, 1, "MByte/sec",
     RateTime::InSeconds, 1},
    {TestId::DiskRead, "read", "HDD Read", QT_TRANSLATE_NOOP("TestCatalog", "ディスク読込み"),
     QT_TRANSLATE_NOOP("TestCatalog", "HDD Reading ability measure."), 0, false, true, true, 100, 1, "MByte/sec",
     RateTime::InSeconds, 1},
    // One copy of the Integer or Float test's worker on every usable processor: `work` is one copy's.
    {TestId::IntegerAllCores, "integer-all", "Integer (all cores)", "",
     QT_TRANSLATE_NOOP("TestCatalog", "Integer operations are being measured on every processor."), 0, false, false,
     false, 50000000, 25, "KInOp/sec", RateTime::InTenths, 1},
    {TestId::FloatAllCores, "float-all", "Float (all cores)", "",
     QT_TRANSLATE_NOOP("TestCatalog", "Floating-point operations are being measured on every processor."), 0, false,
     false, false, 50000000, 25, "KFlOp/sec", RateTime::InTenths, 1},
}};

inline constexpr std::size_t TestCount = TestCatalog.size();
// The main window's tests: its rows, the time trial and the report block take these alone.
inline constexpr std::size_t WindowTestCount = 10;
inline constexpr std::span<const TestEntry, WindowTestCount> WindowTests{TestCatalog.data(), WindowTestCount};
constexpr bool InWindow(const TestEntry& test) { return test.Index() < WindowTestCount; }

constexpr bool CatalogInRunOrder() {
    for (std::size_t i = 0; i < TestCount; ++i)
        if (TestCatalog[i].Index() != i) return false;
    return true;
}
static_assert(CatalogInRunOrder(), "each entry sits at the place of its TestId");

// One flag per test, in run order.
using TestSet = std::array<bool, TestCount>;

constexpr const TestEntry& EntryOf(TestId id) { return TestCatalog[static_cast<std::size_t>(id)]; }

// The test with the key; nullptr for a key this program does not know.
const TestEntry* FindTest(const QString& key);
// The test whose row holds the control; nullptr for the window's own controls.
const TestEntry* TestOfControl(Control control);
// The rate in the test's unit for a time in seconds; 0 for a time of 0 or less.
double RateOf(const TestEntry& test, double seconds);
