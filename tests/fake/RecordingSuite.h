#pragma once

#include "core/RoutineSuite.h"
#include "core/RunState.h"
#include "fake/EventLog.h"

#include <QMap>

#include <functional>
#include <stdexcept>

// Test routines that only log their call and fill their record with a chosen time.
class RecordingSuite : public RoutineSuite {
public:
    explicit RecordingSuite(EventLog& log) : log_(log) {}

    void DiskCheck() override { Call("DiskCheck"); }
    void PrepareMemoryData() override { Call("PrepareMemoryData"); }
    // Logged and timed by the test's key ("integer").
    void Run(TestId test) override {
        const char* key = EntryOf(test).key;
        Call(key);
        store->Time(test).elapsed = times.value(QString::fromLatin1(key), 0);
    }
    void PrepareDiskData(bool) override { Call("PrepareDiskData"); }
    void RemoveWorkFiles() override { Call("RemoveWorkFiles"); }
    // Logged with its copies; timed as the others, its rate and scaling left at 0.
    TestResult RunAllCores(const TestEntry& test, int copies, const ProcessorCounts&) override {
        Call(test.key);
        log_.Add(QStringLiteral("copies %1").arg(copies));
        const Tenths tenths = times.value(QString::fromLatin1(test.key), 0);
        return {.key = QString::fromLatin1(test.key),
                .tenths = tenths,
                .seconds = static_cast<double>(tenths) / 10,
                .unit = QString::fromLatin1(test.unit),
                .revision = test.revision};
    }

    // The store the routines fill: the form's own.
    RunState* store = nullptr;
    // Tenths each test reports, by its key; 0 when not listed.
    QMap<QString, Tenths> times;
    // Routine that raises an error instead of finishing.
    QString failing;
    // Runs inside the named routine, before it returns.
    QMap<QString, std::function<void()>> during;

private:
    void Call(const char* name) {
        const QString routine = QString::fromLatin1(name);
        log_.Add(QStringLiteral("call %1").arg(routine));
        if (during.contains(routine)) during[routine]();
        if (routine == failing) throw std::runtime_error("No space left on device");
    }

    EventLog& log_;
};
