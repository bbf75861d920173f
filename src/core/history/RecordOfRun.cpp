/*
 * Builds a history record from the state of a run and the facts of the machine it ran on.
 * GatherMachineFacts asks the processor, system and work location ports for the machine's side;
 * the first RecordOfRun adds the finished tests and the run's conditions. The second RecordOfRun
 * joins the two with the names from the settings and the local time, then looks up the mount,
 * which needs the work path gathered before. AnyTestFinished reads the same finished flag that
 * lets a test into a record, so a run it refuses would give a record with no tests.
 */
#include "core/history/RecordOfRun.h"

#include "core/AboutFacts.h"
#include "core/TestCatalog.h"
#include "core/report/OsText.h"
#include "core/report/ReportText.h"
#include "core/settings/StoredSettings.h"

namespace {

constexpr double NsPerSecond = 1e9;

void AddWorkLocation(const Drives& drives, MachineFacts& machine) {
    machine.workPath = drives.LocalPath(machine.workDrive);
    machine.fileSystem = drives.FileSystem(machine.workDrive);
    double total = 0;
    double free = 0;
    // Both sizes go in together or not at all: when the volume gives no answer they stay 0, while
    // the path and file system set above are kept.
    if (!drives.FreeSpace(machine.workDrive, total, free)) return;
    machine.freeMB = VolumeMB(free);
    machine.totalMB = VolumeMB(total);
}

// "yes" where the file system compressed a disk test's file, "no" where it kept them whole, empty where
// no disk test ran or the file system did not tell.
QString FilesCompressed(const RunState& store) {
    QString answer;
    // One compressed file settles the answer, so "no" is only provisional until both tests are
    // seen: a whole written file and a compressed read file give "yes". A test that did not finish
    // or whose form is unknown leaves the answer as it was.
    for (TestId id : {TestId::DiskWrite, TestId::DiskRead}) {
        const TestTime& time = store.Time(id);
        if (!time.finished || time.stored == StoredForm::Unknown) continue;
        if (time.stored == StoredForm::Compressed) return QStringLiteral("yes");
        answer = QStringLiteral("no");
    }
    return answer;
}

}  // namespace

MachineFacts GatherMachineFacts(MachinePorts facts, WorkLocationPorts location, double clockMHz) {
    MachineFacts machine;
    const ProcessorSignature cpu = facts.processor.Signature();
    machine.processor = cpu.VendorName + QLatin1Char(' ') + cpu.CPUName;
    machine.clockMHz = clockMHz;
    // The size fields are read only where the signature reports the cache; otherwise they keep the
    // 0 that stands for not told.
    if (cpu.L1CacheSupport) {
        machine.l1DataKB = cpu.L1DataCache.Size;
        machine.l1InstKB = cpu.L1InstCache.Size;
    }
    if (cpu.L2CacheSupport) machine.l2KB = cpu.L2Cache.Size;
    machine.os = BuildOSText(facts.system.OsVersion());
    machine.display = facts.system.DisplayDevice();
    machine.processorCount = facts.system.OnlineProcessorCount();
    const MemoryFacts memory = facts.system.Memory();
    machine.memoryFreeMB = MemoryMB(memory.FreePhys);
    machine.memoryTotalMB = MemoryMB(memory.TotalPhys);
    const ScreenFacts screen = facts.system.Screen();
    machine.screenWidth = screen.Width;
    machine.screenHeight = screen.Height;
    machine.colorDepth = screen.Depth;
    // A separate RunState receives the stored work drive, since this function is not handed the
    // state of the run itself.
    RunState settings;
    ReadWorkDrive(location.settings, settings);
    machine.workDrive = settings.workDrive;
    AddWorkLocation(location.drives, machine);
    return machine;
}

RunRecord RecordOfRun(const RunState& store, const MachineFacts& machine, const QDateTime& date, bool complete,
                      const QString& yourName, const QString& pcName) {
    RunRecord run;
    run.date = date;
    run.complete = complete;
    run.yourName = yourName;
    run.pcName = pcName;
    run.machine = machine;
    run.programVersion = ProgramVersionNumber();
    run.conditions = store.conditions;
    run.conditions.filesCompressed = FilesCompressed(store);
    for (const TestEntry& work : TestCatalog) {
        const TestTime& time = store.Time(work.id);
        // A stopped run still gives a record, holding just the tests that finished, in catalog
        // order.
        if (!time.finished) continue;
        const double seconds = static_cast<double>(time.preciseNs) / NsPerSecond;
        // The values are matched to TestResult's members by position, so a member added in the
        // middle there shifts them here. 2,500,000,000 ns become 2.5 seconds, and the rate is
        // worked out from those rather than from the tenths. The copy scaling is not given and
        // keeps its default of no copies.
        run.tests.append(TestResult{QString::fromLatin1(work.key), time.elapsed, seconds, RateOf(work, seconds),
                                    QString::fromLatin1(work.unit), time.stored == StoredForm::Compressed,
                                    work.revision, time.othersCpu});
    }
    return run;
}

RunRecord RecordOfRun(MachinePorts machine, WorkLocationPorts location, const RunState& store, double clockMHz,
                      bool complete) {
    RunState settings;
    ReadStoredSettings(location.settings, settings);
    RunRecord run = RecordOfRun(store, GatherMachineFacts(machine, location, clockMHz), machine.system.LocalNow(),
                                complete, settings.yourName, settings.pcName);
    const MountFacts mount = machine.conditions.Mount(run.machine.workPath);
    // The mount's type goes into the conditions; the file system named by the drives port stays
    // beside it in the machine's facts.
    run.conditions.fileSystem = mount.type;
    run.conditions.mountOptions = mount.options;
    return run;
}

bool AnyTestFinished(const RunState& store) {
    for (const TestEntry& work : TestCatalog)
        if (store.Time(work.id).finished) return true;
    return false;
}
