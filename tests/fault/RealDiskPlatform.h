#pragma once

#include "fake/FakePlatform.h"
#include "linux/LinuxDrives.h"
#include "linux/LinuxFileStorage.h"
#include "linux/LinuxReportFile.h"
#include "linux/PosixWorkFileSystem.h"

#include <QString>

// The fake platform with the real work files, drive map and report file: C: is the directory
// given, the report file lies beside the "executable" <directory>/tavorn. A test may put a file
// system of its own in place of the POSIX one.
struct RealDiskPlatform {
    FakePlatform fake;
    PosixWorkFileSystem posixFiles;
    LinuxFileStorage storage;
    LinuxDrives drives{fake.settings};
    LinuxReportFile reportFile;
    ProgramPorts ports;

    explicit RealDiskPlatform(const QString& directory, WorkFileSystem* files = nullptr)
        : ports{
              .window = fake.window,
              .dialogs = fake.ports.dialogs,
              .drawing = fake.drawing,
              .clock = fake.clock,
              .threads = fake.threads,
              .copies = fake.copies,
              .machine = fake.machine,
              .location = {.settings = fake.settings,
                           .drives = drives,
                           .files = files ? *files : posixFiles,
                           .storage = storage},
              .desktop = fake.desktop,
              .reportFile = reportFile,
              .store = fake.store,
          } {
        fake.settings.values[QStringLiteral("Drives/C")] = directory;
        fake.desktop.executablePath = directory + QStringLiteral("/tavorn");
    }
};
