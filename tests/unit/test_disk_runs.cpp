/*
 * Clicks Start on a MainWindowLogic over the fake platform and judges whole runs by their message
 * boxes, result labels, and file and lock log. A test ticks rows and plants its faults first, then
 * calls StartClick, which returns when the run is over. Whatever has to happen in mid-run hangs on
 * onProcessMessages, which the run calls between its steps. A run takes the lock, clears
 * leftovers, writes its data and test files, measures, removes the files and releases the lock, so
 * the tests expect an empty file table after success, stop and failure alike.
 */
#include "core/MainWindowLogic.h"
#include "core/TestCatalog.h"
#include "fake/FakePlatform.h"
#include "fake/RecordedForm.h"

#include <QtTest>

#include <functional>

namespace {

constexpr std::int64_t MiB = 1024 * 1024;
const QString Completed = QStringLiteral("box info 計測が終了しました。Reportボタンで結果が保存されます。");
const QString Stopped = QStringLiteral("box info 計測を中止しました。");

// The path as the fake file system and the log know it; message boxes name the same file as
// C:\TAVORN<number>.dat.
QString Home(int number) { return QStringLiteral("/fake/home/TAVORN%1.dat").arg(number); }

// Whole runs of the program's own routines on the fake platform; FileNumber starts at 999.
struct RunBench {
    // The form is built from the ports of the fake, so the fake must be declared first; it is then
    // also destroyed last.
    FakePlatform fake;
    MainWindowLogic form{fake.ports};

    // Names count up from here: the first file name handed out is 1000. The numbers expected in
    // all the tests rest on this start.
    RunBench() { form.Store().fileNumber = 999; }
    // Ticks the given rows (0 Integer ... 9 HDD Read) and nothing else.
    void Tick(std::initializer_list<int> rows) { TickOnly(fake.controls, rows); }
    QString Text(Control control) { return fake.controls.State(control).text; }
    QStringList Boxes() const { return fake.log.Matching(QStringLiteral("box ")); }
    // Lists the files opened in one mode, in the order of opening, with the start of the log entry
    // cut off so that only the path is left.
    QStringList Opened(const QString& mode) const {
        QStringList paths;
        const QString prefix = QStringLiteral("file open %1 ").arg(mode);
        for (const QString& entry : fake.log.Matching(prefix)) paths << entry.mid(prefix.size());
        return paths;
    }
    // Position of the first such entry, or -1 if there is none.
    qsizetype Index(const QString& entry) const { return fake.log.entries.indexOf(entry); }
    // Checks both that the files are gone and that no handle is open. A failing check returns from
    // this helper only; the calling test is marked as failed but goes on.
    void ExpectNothingLeft() {
        QVERIFY(fake.files.files.empty());
        QCOMPARE(fake.files.openFiles(), 0);
    }
};

using Fault = std::function<void(RunBench&)>;

QStringList Numbers(int first, int count) {
    QStringList paths;
    for (int i = 0; i < count; ++i) paths << Home(first + i);
    return paths;
}

}  // namespace

class DiskRunsTest : public QObject {
    Q_OBJECT
private slots:
    void fullRunMeasuresAndLeavesNothingBehind() {
        RunBench bench;
        bench.Tick({7, 8, 9});
        // Only block writes cost time: the write test's 1600 blocks at 5 ms make 8000 ms, shown as
        // 8.0sec, while the memory and read tests stay at 0.0.
        bench.fake.files.msPerBlockWrite = 5;
        bench.form.StartClick();
        QCOMPARE(bench.Boxes(), QStringList{Completed});
        QCOMPARE(bench.Text(EntryOf(TestId::Memory).Result()), QStringLiteral("  0.0sec"));
        QCOMPARE(bench.Text(EntryOf(TestId::DiskWrite).Result()), QStringLiteral("  8.0sec"));
        QCOMPARE(bench.Text(EntryOf(TestId::DiskRead).Result()), QStringLiteral("  0.0sec"));
        QCOMPARE(bench.Text(Control::TotalResult), QStringLiteral("  8.0sec"));
        bench.ExpectNothingLeft();
        // six names 1000-1005, the write test's scratch files 1006-1030, the read test's 1031-1055
        QCOMPARE(bench.Opened("direct"), (QStringList{Home(1002), Home(1005)}));
        // The read-test file is opened a second time, in this mode, when it is read; the
        // write-test file is not.
        QCOMPARE(bench.Opened("writethrough"), QStringList{Home(1002)});
        // each test file is created empty before it is written
        QCOMPARE(bench.Opened("replace"), (QStringList{"/fake/home/TAVORN.rd0", Home(1002)} + Numbers(1006, 25) +
                                           QStringList{Home(1005)} + Numbers(1031, 25)));
        // 999 plus 6 names and twice 25 scratch files gives 1055.
        QCOMPARE(bench.form.Store().fileNumber, 1055);

        // the next run goes on at 1056
        bench.fake.log.entries.clear();
        // The six names are now 1056-1061, so the read-test file, third of them, is 1058. Without
        // the write test there is a single scratch series, from 1062 to 1086.
        bench.Tick({9});
        bench.form.StartClick();
        QCOMPARE(bench.Opened("direct"), QStringList{Home(1058)});
        QCOMPARE(bench.Opened("replace"), (QStringList{"/fake/home/TAVORN.rd0", Home(1058)} + Numbers(1062, 25)));
        bench.ExpectNothingLeft();
    }

    // Each row holds a function that plants one fault, the only box the run may show, and whether
    // the write test had shown its result before the fault struck.
    void failingWorkLocationEndsTheRunWithItsTextAndNoFile_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("writeShown");
        const QString full = QStringLiteral("box error Writing C:\\%1: No space left on device");
        // The lock file is the first thing the run creates, so a read-only location already fails
        // there.
        QTest::newRow("read-only location")
            << Fault([](RunBench& b) { b.fake.files.readOnly = true; })
            << QStringLiteral("box error Locking C:\\TAVORN.lock: Read-only file system") << false;
        // This limit belongs to the fake files, not to the drive that the disk check asks, so the
        // run passes the check and runs out of space while writing.
        QTest::newRow("full at the memory data")
            << Fault([](RunBench& b) { b.fake.files.freeBytes = MiB / 2; }) << full.arg("TAVORN.rd0") << false;
        // The memory data fits, but the read-test file needs 104,857,600 bytes, which is 100 MiB.
        QTest::newRow("full at the read-test file")
            << Fault([](RunBench& b) { b.fake.files.freeBytes = 50 * MiB; }) << full.arg("TAVORN1002.dat") << false;
        // After the 100 MiB file at most 2 MiB are left, too little for the first scratch file.
        QTest::newRow("full in a scratch file")
            << Fault([](RunBench& b) { b.fake.files.freeBytes = 102 * MiB; }) << full.arg("TAVORN1006.dat") << false;
        // The 50 MiB or less that remain are enough for the scratch files but not for a second
        // file of 100 MiB.
        QTest::newRow("full at the write-test file")
            << Fault([](RunBench& b) { b.fake.files.freeBytes = 150 * MiB; }) << full.arg("TAVORN1005.dat") << false;
        QTest::newRow("write-test file fails to close")
            << Fault([](RunBench& b) { b.fake.files.failCloseOf = QStringLiteral("TAVORN1005.dat"); })
            << QStringLiteral("box error Closing C:\\TAVORN1005.dat: Input/output error") << false;
        // Although the removal fails once and ends the run, the file must be gone when the run is
        // over.
        QTest::newRow("scratch file cannot be removed")
            << Fault([](RunBench& b) { b.fake.files.failRemoveOf = QStringLiteral("TAVORN1006.dat"); })
            << QStringLiteral("box error Removing C:\\TAVORN1006.dat: Device or resource busy") << false;
        QTest::newRow("read-test file cut short") << Fault([](RunBench& b) {
            // cut to ten blocks at the end of the read test's scratch pass
            b.fake.frame.onProcessMessages = [&b] {
                // 1055 is the last of the read test's scratch files 1031-1055, so its removal
                // marks the moment just before the reading starts. The new size is 10 blocks of
                // 65536 bytes.
                const auto& removed = b.fake.files.removed;
                if (!removed.empty() && removed.back().first == Home(1055))
                    b.fake.files.files[Home(1002)].size = 655360;
            };
        }) << QStringLiteral("box error Reading C:\\TAVORN1002.dat: the file ends after 655360 bytes")
                                                  << true;
        QTest::newRow("read-test file gone") << Fault([](RunBench& b) {
            b.fake.frame.onProcessMessages = [&b] {
                const auto& removed = b.fake.files.removed;
                if (!removed.empty() && removed.back().first == Home(1055)) b.fake.files.Remove(Home(1002));
            };
        }) << QStringLiteral("box error Reading C:\\TAVORN1002.dat: No such file or directory")
                                             << true;
    }
    void failingWorkLocationEndsTheRunWithItsTextAndNoFile() {
        QFETCH(Fault, fault);
        QFETCH(QString, box);
        QFETCH(bool, writeShown);
        RunBench bench;
        bench.Tick({7, 8, 9});
        fault(bench);
        bench.form.StartClick();
        // A file error shows its own box and nothing more; the message about a stopped run follows
        // only a failed check or a stop.
        QCOMPARE(bench.Boxes(), QStringList{box});
        bench.ExpectNothingLeft();
        // The label is empty unless the write test was finished before the fault, which holds for
        // the two rows that strike during the read test.
        QCOMPARE(!bench.Text(EntryOf(TestId::DiskWrite).Result()).isEmpty(), writeShown);
        QCOMPARE(bench.Text(EntryOf(TestId::DiskRead).Result()), QString());
        QVERIFY(!bench.form.Running());
        // After a failure the window must be ready for another start, with nothing to report and
        // nothing to stop.
        QVERIFY(bench.fake.controls.State(Control::StartButton).enabled);
        QVERIFY(!bench.fake.controls.State(Control::ReportButton).enabled);
        QVERIFY(!bench.fake.controls.State(Control::StopButton).enabled);
        QCOMPARE(bench.fake.files.lock, QString());
    }

    void runHoldsTheWorkLocationFromTheCheckToTheLastRemoval() {
        RunBench bench;
        bench.Tick({7, 8, 9});
        bench.form.StartClick();
        const QStringList& log = bench.fake.log.entries;
        const qsizetype taken = bench.Index("lock take /fake/home/TAVORN.lock");
        const qsizetype released = bench.Index("lock release /fake/home/TAVORN.lock");
        QVERIFY(taken >= 0 && released > taken);
        for (qsizetype i = 0; i < log.size(); ++i)
            if (log[i].startsWith("file ")) QVERIFY2(i > taken && i < released, qPrintable(log[i]));
        // One take and one release: the lock is held through the whole run and not taken anew for
        // each test.
        QCOMPARE(bench.fake.log.Matching("lock ").size(), 2);
        bench.ExpectNothingLeft();
    }

    void leftoversOfAKilledRunGoBeforeTheSpaceIsChecked() {
        RunBench bench;
        bench.Tick({7});
        auto& files = bench.fake.files.files;
        // The two leftovers add up to 100 MiB + 0.5 MiB, the 100.5 MB named in the box.
        files[Home(12)].size = 100 * MiB;
        files["/fake/home/TAVORN.rd0"].size = MiB / 2;
        // Near misses that must survive: no number, another suffix, an extra ending, a letter for
        // the number, lower case, a subfolder, another folder, and a proper name that is marked
        // foreign below.
        const QStringList kept{"/fake/home/TAVORN.dat",       "/fake/home/TAVORN.rd1",
                               "/fake/home/TAVORN12.dat.bak", "/fake/home/TAVORNx.dat",
                               "/fake/home/tavorn3.dat",      "/fake/home/sub/TAVORN4.dat",
                               "/fake/other/TAVORN5.dat",     Home(6)};
        for (const QString& path : kept) files[path].size = 10;
        bench.fake.files.foreign.insert(Home(6));  // another user's, or not a regular file
        bench.form.StartClick();
        QCOMPARE(bench.Boxes(),
                 (QStringList{"box info 前回の計測で残った作業ファイル 2 個（100.5 MB）を削除しました。", Completed}));
        QVERIFY(bench.Index("lock take /fake/home/TAVORN.lock") < bench.Index("file remove " + Home(12)));
        // Cleaning has to be over before the run creates its own TAVORN.rd0, which has the name of
        // a leftover.
        QVERIFY(bench.Index("file remove " + Home(12)) < bench.Index("file open replace /fake/home/TAVORN.rd0"));
        QStringList left;
        for (const auto& [path, file] : files) left << path;
        // Both lists are sorted because only the set of remaining files matters, not their order.
        left.sort();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(left, expected);
    }

    void locationInUseByAnotherRunStopsLikeAFailedCheck() {
        RunBench bench;
        bench.Tick({7, 8, 9});
        bench.fake.files.lockedElsewhere = true;
        bench.fake.files.files[Home(5)].size = 100 * MiB;  // the other run's file
        bench.form.StartClick();
        QCOMPARE(bench.Boxes(),
                 (QStringList{"box error 別の計測がこの作業場所を使用しています。計測を中止します。", Stopped}));
        QVERIFY(bench.fake.log.Matching("file ").isEmpty());
        QCOMPARE(bench.fake.log.Matching("lock "), QStringList{"lock busy /fake/home/TAVORN.lock"});
        // The name of the other run's file fits the leftover pattern, so cleaning without holding
        // the lock would delete it.
        QCOMPARE(bench.fake.files.files.size(), std::size_t(1));
        QVERIFY(bench.fake.controls.State(Control::StartButton).enabled);
        QVERIFY(!bench.fake.controls.State(Control::ReportButton).enabled);
        QVERIFY(!bench.form.Running());
    }

    // With no test ticked, the box about the missing instruction comes first and the busy location
    // is not reported.
    void runWithNothingTickedLeavesALocationInUseAlone() {
        RunBench bench;
        bench.Tick({});
        bench.fake.files.lockedElsewhere = true;
        bench.form.StartClick();
        QCOMPARE(bench.Boxes(), (QStringList{"box error 計測指示がありません。計測を中止します。", Stopped}));
        QVERIFY(bench.fake.log.Matching("file ").isEmpty());
    }

    void unbufferedWritesWhereODirectIsRefusedLeaveNoCachedCopy() {
        RunBench bench;
        bench.Tick({8, 9});
        bench.fake.files.refuseDirect = true;
        bench.form.StartClick();
        QCOMPARE(bench.Boxes(), QStringList{Completed});
        // The files are gone by now, so their size and number of writes are read from the record
        // of removed files: 1600 writes of 65536 bytes make 104,857,600.
        for (const QString& testFile : {Home(1002), Home(1005)}) {
            const auto found = std::find_if(bench.fake.files.removed.begin(), bench.fake.files.removed.end(),
                                            [&](const auto& entry) { return entry.first == testFile; });
            QVERIFY(found != bench.fake.files.removed.end());
            QCOMPARE(found->second.size, std::int64_t(104'857'600));
            QCOMPARE(found->second.writes, 1600);
        }
        // the read test reads the read-test file from the disk, not from the cache
        QVERIFY(bench.Index("file dropcache " + Home(1002)) < bench.Index("file open writethrough " + Home(1002)));
        // One for each of the two test files.
        QCOMPARE(bench.fake.log.Matching("file dropcache ").size(), 2);
        bench.ExpectNothingLeft();
    }

    void stopBeforeHddReadRemovesTheReadTestFileAtTheEnd() {
        RunBench bench;
        bench.Tick({8, 9});
        // Clicks Stop at the first message processing after the write result appears, which is
        // before the read test opens its file.
        bench.fake.frame.onProcessMessages = [&bench] {
            if (!bench.Text(EntryOf(TestId::DiskWrite).Result()).isEmpty()) bench.form.StopClick();
        };
        bench.form.StartClick();
        QCOMPARE(bench.Boxes(), QStringList{Stopped});
        QVERIFY(bench.Opened("writethrough").isEmpty());
        QVERIFY(!bench.Text(EntryOf(TestId::DiskWrite).Result()).isEmpty());
        QCOMPARE(bench.Text(EntryOf(TestId::DiskRead).Result()), QString());
        // The read-test file outlives the stop message and goes only in the final removal.
        QVERIFY(bench.Index(Stopped) < bench.Index("file remove " + Home(1002)));
        bench.ExpectNothingLeft();
    }

    void diskCheckRunsForCpuTestsAlone() {
        RunBench bench;
        bench.Tick({0, 1});
        // 100 MiB is below the 250 MiB the check asks for, and it refuses the run even though only
        // CPU tests are ticked; no worker may have started.
        bench.fake.drives.drives[QLatin1Char('C')].free = 100.0 * MiB;
        bench.form.StartClick();
        QCOMPARE(bench.Boxes(), (QStringList{"box error HDDの空き領域が不足しています。計測を中止します。", Stopped}));
        QVERIFY(bench.fake.log.Matching("worker").isEmpty());
        bench.ExpectNothingLeft();
    }

    void missingWorkLocationGivesItsOwnMessageOnly() {
        RunBench bench;
        bench.Tick({0, 7, 9});
        // No drive Q exists on the fake, so the probe fails and the run ends before it touches a
        // file.
        bench.fake.settings.values[QStringLiteral("Locate/Drv")] = QStringLiteral("Q:\\");
        bench.form.StartClick();
        QCOMPARE(bench.Boxes(), (QStringList{"box error HDD情報が取得できません。計測を中止します。", Stopped}));
        QVERIFY(bench.fake.log.Matching("file ").isEmpty());
        QVERIFY(bench.fake.controls.State(Control::StartButton).enabled);
    }

    void startWithNothingTickedStillWritesLoadsAndDeletesTheMemoryData() {
        RunBench bench;
        bench.Tick({});
        bench.form.StartClick();
        // The complete list of file operations: the memory data is written, read back and removed,
        // and no numbered test file appears.
        QCOMPARE(bench.fake.log.Matching("file "),
                 (QStringList{"file open replace /fake/home/TAVORN.rd0", "file close /fake/home/TAVORN.rd0",
                              "file open read /fake/home/TAVORN.rd0", "file close /fake/home/TAVORN.rd0",
                              "file remove /fake/home/TAVORN.rd0"}));
        bench.ExpectNothingLeft();
    }
};

QTEST_GUILESS_MAIN(DiskRunsTest)
#include "test_disk_runs.moc"
