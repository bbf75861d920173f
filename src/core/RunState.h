#pragma once

#include "core/Tenths.h"
#include "core/TestCatalog.h"
#include "core/TimedPartWatcher.h"
#include "core/conditions/RunConditions.h"
#include "ports/files/FileStorage.h"

#include <QString>

#include <array>
#include <cstdint>

// One test's time trial: the tick readings around its timed part and their difference, in tenths.
struct TestTime {
    Tenths startTick = 0;
    Tenths endTick = 0;
    Tenths elapsed = 0;
    // the same timed part on the monotonic clock, in nanoseconds
    std::int64_t startNs = 0;
    std::int64_t preciseNs = 0;
    bool finished = false;                    // the test's routine ran to its end in this run
    StoredForm stored = StoredForm::Unknown;  // the disk tests: how the file system kept the test's file
    double othersCpu = -1;                    // CPUs other processes used while its routine ran; -1 unknown
};

// The program-wide results and run state; touched only on the user-interface thread.
struct RunState {
    std::array<TestTime, TestCount> times;
    Tenths totalTime = 0;

    // Set by Stop, a failed check or an error; the run ends before its next test.
    bool stopped = false;
    int finishedWorkers = 0;  // worker threads of the running CPU test that have ended
    int processorCount = 0;

    // copies of the stored settings, re-read by each reader
    QString workDrive;
    QString yourName;
    QString pcName;

    RunConditions conditions;                      // of the last run
    TimedPartWatcher* timedPartWatcher = nullptr;  // reads the conditions around each timed part

    std::int32_t fileNumber = 0;  // work-file counter, never reset while the program runs

    TestTime& Time(TestId test) { return times[static_cast<std::size_t>(test)]; }
    const TestTime& Time(TestId test) const { return times[static_cast<std::size_t>(test)]; }
};
