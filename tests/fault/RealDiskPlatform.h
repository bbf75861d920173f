#pragma once

#include "fake/FakePlatform.h"
#include "linux/LinuxDrives.h"
#include "linux/LinuxReportFile.h"
#include "linux/PosixWorkFileSystem.h"

#include <QString>

// The fake platform with the real work files, drive map and report file: C: is the directory
// given, the report file lies beside the "executable" <directory>/tavorn. A test may put a file
// system of its own in place of the POSIX one.
struct RealDiskPlatform {
    FakePlatform fake;
    PosixWorkFileSystem posixFiles;
    LinuxDrives drives{fake.settings};
    LinuxReportFile reportFile;
    Platform platform;

    explicit RealDiskPlatform(const QString& directory, WorkFileSystem* files = nullptr)
        : platform{fake.controls,      fake.frame,   fake.boxes,     fake.clock,    fake.threads,
                   fake.cpu,           fake.settings, drives,        fake.desktop,  files ? *files : posixFiles,
                   fake.processor,     fake.system,  reportFile,    fake.settingsDialog,
                   fake.about,         fake.user,    fake.stage,     fake.canvas,   fake.memo,
                   fake.history,       fake.results} {
        fake.settings.values[QStringLiteral("Drives/C")] = directory;
        fake.desktop.executablePath = directory + QStringLiteral("/tavorn");
    }
};
