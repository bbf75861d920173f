#pragma once

#include "core/Tenths.h"
#include "core/conditions/RunConditions.h"
#include "core/history/RunTags.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>

// The machine a run was measured on, with the facts the report gathers.
struct MachineFacts {
    QString processor;  // vendor and model name
    double clockMHz = 0;
    int l1DataKB = 0;  // 0 where the processor does not tell
    int l1InstKB = 0;
    int l2KB = 0;
    int processorCount = 0;
    std::int64_t memoryFreeMB = 0;
    std::int64_t memoryTotalMB = 0;
    QString os;       // as the report's "USE OS" row
    QString display;  // adapter name
    int screenWidth = 0;
    int screenHeight = 0;
    int colorDepth = 0;
    QString workDrive;  // as set ("C:\")
    QString workPath;   // the directory it maps to
    QString fileSystem;
    std::int64_t freeMB = 0;
    std::int64_t totalMB = 0;

    bool operator==(const MachineFacts&) const = default;
};

// How an all-core test's copies ran together; no copies for the other tests.
struct CopyScaling {
    int copies = 0;
    double ratio = 0;  // the copies' rate over one copy's alone, timed the same way in the same run: the
                       // median of the rounds that alternate one copy and all copies
    int physicalCores = 0;
    int logicalProcessors = 0;
    double startSkewMs = 0;  // how much later the last copy's work began than the first's
    // why the figure is not a fair measure of the copies at once, each reason a sentence (JoinedWarnings in
    // CopiesWarning.h); empty when it is
    QString warning;
    double ratioLow = 0;  // the lowest and highest round's ratio
    double ratioHigh = 0;
    int rounds = 0;  // 0 in records made before the rounds were alternated

    double Efficiency() const { return copies > 0 ? ratio / copies : 0; }
    bool operator==(const CopyScaling&) const = default;
};

// One test that ran: its time trial in tenths, the same timed part in seconds, and its rate.
struct TestResult {
    QString key;  // one of the keys of TestCatalog: "integer" ... "read", "integer-all", "float-all"
    Tenths tenths = 0;
    double seconds = 0;
    double rate = 0;  // in `unit`; 0 when `seconds` is 0
    QString unit;
    bool compressed = false;  // the file system compressed the disk test's file: no disk figure
    int revision = 0;         // the test's revision in the catalog; 0 where the run did not record it
    double othersCpu = -1;    // CPUs other processes used while its routine ran; -1 unknown
    CopyScaling scaling{};    // the all-core tests only

    bool operator==(const TestResult&) const = default;
};

// One run of the history.
struct RunRecord {
    // 2 added the program's version, the tests' revisions and the run's conditions; 1 is still read.
    static constexpr int CurrentFormat = 2;

    int format = CurrentFormat;
    QDateTime date;         // local time, kept with its UTC offset
    bool complete = false;  // every ticked test finished
    QString yourName;
    QString pcName;
    MachineFacts machine;
    QString programVersion;  // empty where the run did not record it
    RunConditions conditions;
    QList<TestResult> tests;  // in run order, only the tests that ran
    // Written by runs since the results store; empty in older records (RunIdentity derives them).
    QString runId;      // unique per run, so that a run sent twice is stored once
    QString machineId;  // keyed hash of the machine's id, never the id itself
    QString host;
    // Shared by the runs of one sitting: one command-line invocation, or one start of the window program. Empty
    // in older records, whose sittings are told apart by time (RunSessions).
    QString session;
    RunTags tags;  // labels given to the run (--tag), empty in most

    // The test with the key; nullptr when it did not run.
    const TestResult* Test(const QString& key) const {
        for (const TestResult& test : tests)
            if (test.key == key) return &test;
        return nullptr;
    }
    // The tests' tenths and seconds summed.
    Tenths TotalTenths() const {
        Tenths total = 0;
        for (const TestResult& test : tests) total += test.tenths;
        return total;
    }
    double TotalSeconds() const {
        double total = 0;
        for (const TestResult& test : tests) total += test.seconds;
        return total;
    }

    bool operator==(const RunRecord&) const = default;
};
