#pragma once

#include "core/MainWindowLogic.h"
#include "core/TestCatalog.h"
#include "fake/FakePlatform.h"
#include "fake/RecordingSuite.h"

#include <initializer_list>

// The main window's logic on the fake platform, with recording test routines in place of the tests.
struct RecordedForm {
    FakePlatform fake;
    RecordingSuite suite{fake.log};
    MainWindowLogic form{fake.ports, suite};

    RecordedForm() {
        suite.store = &form.Store();
        fake.frame.canClose = [this] { return form.CloseQuery(); };
    }
    FakeControlState& State(Control control) { return fake.controls.State(control); }
    QStringList Boxes() const { return fake.log.Matching(QStringLiteral("box ")); }
};

// Ticks the given rows (0 Integer ... 9 HDD Read) and clears the others.
inline void TickOnly(FakeControls& controls, std::initializer_list<int> rows) {
    for (const TestEntry& row : WindowTests) controls.State(row.CheckBox()).checked = false;
    for (int row : rows) controls.State(TestCatalog[row].CheckBox()).checked = true;
}
