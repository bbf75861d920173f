#pragma once

#include "core/TestCatalog.h"
#include "core/memdisk/MemDiskRoutines.h"
#include "core/memdisk/WorkFiles.h"
#include "fake/FakePlatform.h"

// The path of the work file with this number in the fake work location.
inline QString Home(int number) { return QStringLiteral("/fake/home/TAVORN%1.dat").arg(number); }

// The work files and the memory and disk tests on the fake platform, FileNumber at 999: with both disk
// tests, the read file is TAVORN1002 and the write file TAVORN1005.
struct DiskBench {
    FakePlatform fake;
    RunState store;
    WorkFiles files{fake.boxes, fake.frame, fake.location, store};
    MemDiskRoutines tests{fake.clock, fake.files, store, files};
    bool readChosen = true;  // whether the read test's file is prepared

    DiskBench() { store.fileNumber = 999; }
    void Select(bool write, bool read) {
        fake.controls.State(EntryOf(TestId::DiskWrite).CheckBox()).checked = write;
        fake.controls.State(EntryOf(TestId::DiskRead).CheckBox()).checked = read;
        readChosen = read;
    }
    void PrepareDiskData() { files.PrepareDiskData(readChosen); }
    // Both disk tests, as a run takes them.
    void RunDiskTests() {
        Select(true, true);
        PrepareDiskData();
        tests.DiskReadTest();
        tests.DiskWriteTest();
        for (TestId id : {TestId::DiskRead, TestId::DiskWrite}) store.Time(id).finished = true;
    }
    // Paths in the order they were opened in a mode ("direct", "replace", ...).
    QStringList Opened(const QString& mode) const {
        QStringList paths;
        const QString prefix = QStringLiteral("file open %1 ").arg(mode);
        for (const QString& entry : fake.log.Matching(prefix)) paths << entry.mid(prefix.size());
        return paths;
    }
    const FakeWorkFileSystem::File* Removed(const QString& path) const {
        for (const auto& [name, file] : fake.files.removed)
            if (name == path) return &file;
        return nullptr;
    }
    qsizetype Index(const QString& entry) const { return fake.log.entries.indexOf(entry); }
    qsizetype LastIndex(const QString& entry) const { return fake.log.entries.lastIndexOf(entry); }
};
