#pragma once

#include "core/ResultStore.h"
#include "core/TestSuite.h"
#include "fake/EventLog.h"

#include <QMap>

#include <functional>
#include <stdexcept>

// Test routines that only log their call and fill their record with a chosen time.
class RecordingSuite : public TestSuite {
public:
    explicit RecordingSuite(EventLog& log) : log_(log) {}

    void DiskCheck() override { Call("DiskCheck"); }
    void PrepareMemoryData() override { Call("PrepareMemoryData"); }
    void StartCalc() override { Call("StartCalc"); }
    void CalcTest() override { Measure("CalcTest", store->CalcTime); }
    void StartRoot() override { Call("StartRoot"); }
    void TrigTest() override { Measure("TrigTest", store->TrigTime); }
    void SquareTest() override { Measure("SquareTest", store->SquareTime); }
    void CircleTest() override { Measure("CircleTest", store->CircleTime); }
    void TriangleTest() override { Measure("TriangleTest", store->TriangleTime); }
    void TextTest() override { Measure("TextTest", store->TextTime); }
    void ScrollTest() override { Measure("ScrollTest", store->ScrollTime); }
    void MemoryTest() override { Measure("MemoryTest", store->MemoryTime); }
    void PrepareDiskData() override { Call("PrepareDiskData"); }
    void WriteTest() override { Measure("WriteTest", store->WriteTime); }
    void ReadTest() override { Measure("ReadTest", store->ReadTime); }
    void RemoveWorkFiles() override { Call("RemoveWorkFiles"); }

    // The store the routines fill: the form's own.
    ResultStore* store = nullptr;
    // Tenths each routine reports; 0 when not listed.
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
    void Measure(const char* name, TTestTime& record) {
        Call(name);
        record.Elapsed = times.value(QString::fromLatin1(name), 0);
    }

    EventLog& log_;
};
