/*
 * Overwrites a record's names, machine facts and run conditions in place with fixed sample values.
 * Only the computer's name comes from the record itself, so the rest is the same on whatever
 * machine this runs.
 */
#pragma once

#include "core/history/RunRecord.h"

// The machine's facts and the run's conditions as a run on an 8-core desktop records them, so that each
// record is as long as a real one.
inline void FillLikeARealRun(RunRecord& run) {
    run.yourName = QStringLiteral("Lab");
    // Copied from the record, so the caller must set host before this call.
    run.pcName = run.host;
    run.programVersion = QStringLiteral("1.20");
    MachineFacts& m = run.machine;
    m.clockMHz = 3600.0;
    m.l1DataKB = 48;
    m.l1InstKB = 32;
    m.l2KB = 1280;
    m.processorCount = 8;
    m.memoryTotalMB = 31'906;
    m.memoryFreeMB = 24'113;
    m.os = QStringLiteral("Debian GNU/Linux 12 (bookworm) 6.1.0-28-amd64");
    m.display = QStringLiteral("Lab Graphics Adapter GT1 [UHD Graphics 730]");
    m.screenWidth = 1920;
    m.screenHeight = 1080;
    m.colorDepth = 24;
    m.workDrive = QStringLiteral("C:\\");
    m.workPath = QStringLiteral("/home/lab");
    m.fileSystem = QStringLiteral("ext4");
    m.freeMB = 401'223;
    m.totalMB = 937'749;
    RunConditions& c = run.conditions;
    c.kernel = QStringLiteral("6.1.0-28-amd64");
    c.virtualMachine = QStringLiteral("none");
    // One entry for each of the 8 processors in processorCount; the next list has the same length.
    c.governors = QStringList(8, QStringLiteral("performance"));
    c.energyPreferences = QStringList(8, QStringLiteral("performance"));
    c.frequencyDriver = QStringLiteral("intel_pstate");
    c.boost = QStringLiteral("on");
    // In kHz, unlike clockMHz: 800'000 is 800 MHz, and the maximum below is 4,400 MHz.
    c.minKHz = 800'000;
    c.maxKHz = 4'400'000;
    c.loadAverage = 0.12;
    c.power = QStringLiteral("ac");
    c.throttleEvents = 0;
    c.swapPages = 0;
    c.fileSystem = QStringLiteral("ext4");
    c.mountOptions = QStringLiteral("rw,relatime");
    c.filesCompressed = QStringLiteral("no");
}
