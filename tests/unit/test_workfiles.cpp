/*
 * Checks the disk and memory benchmark code against a fake file system, clock, log and settings,
 * so that names, sizes, call order and timings can be compared exactly. Tests that involve work
 * files each build their own DiskBench, set its fake options, run a preparation or benchmark step,
 * and then read back the files, the removed files, the log and the stored times. File numbers come
 * from one shared counter, so the order in which preparation and scratch passes run decides the
 * names expected. Delays exist only as configured costs, which lets a timing test show what lies
 * inside the timed part.
 */
#include "core/memdisk/PatternBlock.h"
#include "fake/DiskBench.h"
#include "ports/PlatformError.h"

#include <QtTest>

#include <algorithm>

namespace {

// 1,600 blocks of 65,536 bytes give 104,857,600, which ties this size to the write and read counts
// of 1600 checked below.
constexpr std::int64_t TestFileSize = 104'857'600;
// 102 writes of 10,240 bytes give 1,044,480. That is 127.5 steps of 8,192, so a stream holding it
// has a capacity above its size.
constexpr std::int64_t MemoryDataSize = 1'044'480;

// Takes ints because values such as 0xC2 would be a narrowing error in a braced list of char where
// char is signed; the cast is made for each value instead.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int value : values) bytes.append(static_cast<char>(value));
    return bytes;
}

// The pattern has a period of ten bytes: these 16 are one whole unit followed by the first six
// bytes of the next.
const QByteArray PatternStart =
    Bytes({0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA, 0x0F, 0xC9, 0x00, 0x40, 0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA});
// A 65,536-byte block holds 6,553 whole units, 65,530 bytes, and ends with the first six bytes of
// another unit.
const QByteArray BlockEnd = Bytes({0x35, 0xC2, 0x68, 0x21, 0xA2, 0xDA});

// Builds the expected paths of consecutively numbered files, in order: Numbers(1000, 25) runs from
// 1000 to 1024 inclusive.
QStringList Numbers(int first, int count) {
    QStringList paths;
    for (int i = 0; i < count; ++i) paths << Home(first + i);
    return paths;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row.
class WorkFilesTest : public QObject {
    Q_OBJECT
private slots:
    void patternBlockIsPiRepeatedAndAligned() {
        PatternBlock block;
        block.Fill();
        const auto* bytes = reinterpret_cast<const char*>(block.Data());
        QCOMPARE(QByteArray(bytes, 16), PatternStart);
        QCOMPARE(QByteArray(bytes + 65530, 6), BlockEnd);
        // Unbuffered I/O through O_DIRECT generally needs an aligned buffer, and a multiple of
        // 4096 suits both 512-byte and 4096-byte sectors.
        QCOMPARE(reinterpret_cast<std::uintptr_t>(block.Data()) % 4096, std::uintptr_t(0));
    }

    // The rows vary the drive text and the selected tests. The expected names show that numbering
    // does not depend on the selection, while a file is created only when the read test is
    // selected.
    void workFileNamesComeFromTheCounter_data() {
        QTest::addColumn<QString>("drv");
        QTest::addColumn<bool>("write");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QStringList>("filesWritten");
        QTest::newRow("both disk tests") << "C:\\" << true << true << "C:\\TAVORN1000.dat" << QStringList{Home(1002)};
        QTest::newRow("only HDD Write: names, no file")
            << "C:\\" << true << false << "C:\\TAVORN1000.dat" << QStringList{};
        // The read test still uses number 1002 when the write test is off, because the names
        // before it are claimed all the same.
        QTest::newRow("only HDD Read: the third name")
            << "C:\\" << false << true << "C:\\TAVORN1000.dat" << QStringList{Home(1002)};
        // The drive text is put before the file name as it stands, with no separator added, so
        // "C:" gives "C:TAVORN1000.dat".
        QTest::newRow("drive without backslash glues")
            << "C:" << false << true << "C:TAVORN1000.dat" << QStringList{Home(1002)};
    }
    void workFileNamesComeFromTheCounter() {
        QFETCH(QString, drv);
        QFETCH(bool, write);
        QFETCH(bool, read);
        QFETCH(QString, firstName);
        QFETCH(QStringList, filesWritten);
        DiskBench bench;
        // Must be set before PrepareDiskData, which copies the drive into the store and builds the
        // names from it.
        bench.fake.settings.values[QStringLiteral("Locate/Drv")] = drv;
        bench.Select(write, read);
        bench.PrepareDiskData();
        QCOMPARE(bench.store.workDrive, drv);
        QCOMPARE(bench.files.WorkFile(1).name, firstName);
        // Work file n has number 999 + n, so 1 is 1000 and 6 is 1005. The shown name carries the
        // drive text, whereas the path is the same for every drive.
        for (int n = 1; n <= 6; ++n) {
            QCOMPARE(bench.files.WorkFile(n).name, drv + QStringLiteral("TAVORN%1.dat").arg(999 + n));
            QCOMPARE(bench.files.WorkFile(n).path, Home(999 + n));
        }
        // The counter holds the last number given out, not the next one: a scratch pass after this
        // starts at 1006.
        QCOMPARE(bench.store.fileNumber, 1005);
        QCOMPARE(bench.Opened("direct"), filesWritten);
        // Compares what exists with what was opened, so a file created through another open mode
        // would also be noticed.
        QStringList existing;
        for (const auto& [path, file] : bench.fake.files.files) existing << path;
        QCOMPARE(existing, filesWritten);
    }

    // Checks the file that preparation leaves for the read test. None of it may remain cached,
    // since cached pages would let the later read measure memory instead of the disk.
    void readTestFileIsThePatternBlock1600TimesPastTheCache() {
        DiskBench bench;
        bench.Select(false, true);
        bench.PrepareDiskData();
        const FakeWorkFileSystem::File& file = bench.fake.files.files.at(Home(1002));
        QCOMPARE(file.size, TestFileSize);
        QCOMPARE(file.writes, 1600);
        QCOMPARE(file.cached, std::int64_t(0));
        QCOMPARE(file.head.left(16), PatternStart);
        // the pattern starts afresh with the second block
        QCOMPARE(file.head.mid(65530, 8), BlockEnd + Bytes({0x35, 0xC2}));
        QCOMPARE(bench.fake.files.openFiles(), 0);
        QVERIFY(bench.fake.log.Matching("process").isEmpty());  // the window waits meanwhile
    }

    // Runs the pass without preparation, so the counter starts with 1000. The drive is set by hand
    // because PrepareDiskData, which otherwise stores it, is not called.
    void scratchPassWrites25FilesOneAtATime() {
        DiskBench bench;
        bench.store.workDrive = QStringLiteral("C:\\");
        bench.files.ScratchPass();
        QCOMPARE(bench.Opened("replace"), Numbers(1000, 25));
        QCOMPARE(bench.store.fileNumber, 1024);
        QCOMPARE(bench.fake.files.removed.size(), std::size_t(25));
        for (const auto& [path, file] : bench.fake.files.removed) {
            QCOMPARE(file.size, std::int64_t(4'194'304));
            // 512 writes for 4,194,304 bytes means 8,192 bytes per write, a smaller block than the
            // 65,536 bytes used for the test file.
            QCOMPARE(file.writes, 512);
        }
        QVERIFY(bench.fake.files.files.empty());
        // each file is gone before the next is created; messages are processed once, at the end
        QVERIFY(bench.Index("file remove " + Home(1000)) < bench.Index("file open replace " + Home(1001)));
        QCOMPARE(bench.fake.log.Matching("process").size(), 1);
        QCOMPARE(bench.fake.log.entries.last(), QStringLiteral("process"));
    }

    void writeTestTimesOnlyTheOpenTheBlocksAndTheClose_data() {
        QTest::addColumn<bool>("refuseDirect");
        QTest::addColumn<Tenths>("elapsed");
        QTest::newRow("unbuffered") << false << Tenths(160);
        // where O_DIRECT is refused, writing the data out of the cache belongs to the timed part
        QTest::newRow("O_DIRECT refused") << true << Tenths(190);
    }
    // The test file costs 1,600 × 10 ms = 16 s, or 160 tenths. A refused direct open adds the 3 s
    // flush and gives 190. The scratch pass has a cost too, so timing it by mistake would change
    // the result.
    void writeTestTimesOnlyTheOpenTheBlocksAndTheClose() {
        QFETCH(bool, refuseDirect);
        QFETCH(Tenths, elapsed);
        DiskBench bench;
        bench.Select(true, false);
        bench.PrepareDiskData();
        bench.fake.files.refuseDirect = refuseDirect;
        bench.fake.files.msPerBlockWrite = 10;  // the scratch pass takes 12.8 s, the test file 16 s
        bench.fake.files.msPerFlush = 3000;
        bench.tests.DiskWriteTest();

        // Preparation used up 1000 to 1005, so the scratch files are 1006 to 1030. The test file
        // is work file 6, number 1005, and is created empty after them.
        QCOMPARE(bench.Opened("replace"), (Numbers(1006, 25) + QStringList{Home(1005)}));
        const QString testFile = Home(1005);
        const FakeWorkFileSystem::File* written = bench.Removed(testFile);
        // Stops the test here if the file was never removed, because the checks below dereference
        // the pointer.
        QVERIFY(written);
        QCOMPARE(written->size, TestFileSize);
        QCOMPARE(written->writes, 1600);
        QCOMPARE(written->head.left(16), PatternStart);
        QCOMPARE(written->cached, std::int64_t(0));  // nothing of it stays in the page cache
        QCOMPARE(bench.store.Time(TestId::DiskWrite).elapsed, elapsed);
        QVERIFY(bench.fake.files.files.empty());

        // scratch pass, pause, then the timed part; removed after it; the flush only where needed
        QVERIFY(bench.Index("file remove " + Home(1030)) < bench.Index("sleep 2000"));
        QVERIFY(bench.Index("sleep 2000") < bench.Index("file open direct " + testFile));
        // The flush must appear in the log exactly when the direct open was refused, so one
        // comparison covers both rows.
        QCOMPARE(bench.Index("file flush " + testFile) >= 0, refuseDirect);
        if (refuseDirect) {
            QVERIFY(bench.Index("file open cached " + testFile) > bench.Index("file open direct " + testFile));
            QVERIFY(bench.Index("file dropcache " + testFile) > bench.Index("file flush " + testFile));
            // the last close: the first one closed the file created empty before the pause
            QVERIFY(bench.fake.log.entries.lastIndexOf("file close " + testFile) >
                    bench.Index("file dropcache " + testFile));
        }
        QCOMPARE(bench.fake.log.entries.last(), "file remove " + testFile);
    }

    // Covers a file system that accepts the direct open but rejects the first write. The code must
    // then close the file, reopen it through the cache and go on within the timed part.
    void refusalAtTheFirstWriteReopensThroughTheCacheInsideTheTimedPart() {
        DiskBench bench;
        bench.Select(true, false);
        bench.PrepareDiskData();
        bench.fake.files.refuseDirectWrites = true;
        bench.fake.files.msPerBlockWrite = 10;
        bench.fake.files.msPerFlush = 3000;
        bench.tests.DiskWriteTest();
        const QString testFile = Home(1005);
        const FakeWorkFileSystem::File* written = bench.Removed(testFile);
        QVERIFY(written);
        QCOMPARE(written->size, TestFileSize);
        // Still exactly 1,600 blocks: the refused one is written again after the reopening, with
        // no block lost or counted twice.
        QCOMPARE(written->writes, 1600);
        QCOMPARE(written->cached, std::int64_t(0));
        QCOMPARE(bench.store.Time(TestId::DiskWrite).elapsed,
                 Tenths(190));  // the flush is timed, as for a refused open
        const QStringList& log = bench.fake.log.entries;
        const qsizetype opened = bench.Index("file open direct " + testFile);
        // Takes six entries from the direct open onwards, so nothing else may be logged between
        // them. The outer parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(log.mid(opened, 6),
                 (QStringList{"file open direct " + testFile, "file close " + testFile, "file open cached " + testFile,
                              "file flush " + testFile, "file dropcache " + testFile, "file close " + testFile}));
        QVERIFY(bench.Index("sleep 2000") < opened);
        QVERIFY(bench.fake.log.Matching("box").isEmpty());
    }

    void readTestFileLeavesTheCacheWhereTheFileSystemKeptItsPages_data() {
        QTest::addColumn<bool>("keepsPages");
        QTest::addColumn<bool>("refuseDirect");
        QTest::newRow("unbuffered") << false << false;
        QTest::newRow("pages kept despite O_DIRECT") << true << false;
        QTest::newRow("O_DIRECT refused") << false << true;
    }
    // In all three rows preparation must end with one flush, one cache drop and no cached bytes,
    // whether or not the pages were kept or O_DIRECT was refused.
    void readTestFileLeavesTheCacheWhereTheFileSystemKeptItsPages() {
        QFETCH(bool, keepsPages);
        QFETCH(bool, refuseDirect);
        DiskBench bench;
        bench.Select(false, true);
        // These options are set before PrepareDiskData because the read test's file is written
        // there, unlike the write test's.
        bench.fake.files.keepsDirectPages = keepsPages;
        bench.fake.files.refuseDirect = refuseDirect;
        bench.fake.files.msPerFlush = 3000;
        bench.PrepareDiskData();
        QCOMPARE(bench.fake.files.files.at(Home(1002)).cached, std::int64_t(0));
        QCOMPARE(bench.fake.log.Matching("file flush ").size(), 1);
        QCOMPARE(bench.fake.log.Matching("file dropcache ").size(), 1);
        // nothing of it lies in the Read test's timed part
        bench.tests.DiskReadTest();
        // No read cost is configured, so the expected time is zero; a 3 s flush inside the timed
        // part would show up as 30 tenths.
        QCOMPARE(bench.store.Time(TestId::DiskRead).elapsed, Tenths(0));
        QCOMPARE(bench.fake.log.Matching("file flush ").size(), 1);
    }

    void failuresNameTheOperationAndTheFile_data() {
        QTest::addColumn<QString>("drv");
        QTest::addColumn<QString>("message");
        QTest::newRow("drive root") << "C:\\"
                                    << "Writing C:\\TAVORN1002.dat: No space left on device";
        QTest::newRow("drive without backslash") << "C:"
                                                 << "Writing C:TAVORN1002.dat: No space left on device";
    }
    void failuresNameTheOperationAndTheFile() {
        QFETCH(QString, drv);
        QFETCH(QString, message);
        DiskBench bench;
        bench.fake.settings.values[QStringLiteral("Locate/Drv")] = drv;
        bench.Select(false, true);
        // Room for ten whole blocks and 100 bytes more, so the disk fills up in the middle of the
        // file rather than at the open.
        bench.fake.files.freeBytes = 10 * 65536 + 100;
        try {
            bench.PrepareDiskData();
            QFAIL("the full disk went unnoticed");
        } catch (const PlatformError& error) {
            // The message shows the name with its drive text, not the real path, and Code keeps
            // the system's errno value.
            QCOMPARE(error.Text(), message);
            QCOMPARE(error.Code(), ENOSPC);
        }
        // The file must be closed even though the exception cut the writing short.
        QCOMPARE(bench.fake.files.openFiles(), 0);
    }

    // A scratch file whose removal throws must stay known to the work files, so that
    // RemoveWorkFiles can remove it later.
    void removalThatFailsIsTriedAgainAtTheEnd() {
        DiskBench bench;
        bench.store.workDrive = QStringLiteral("C:\\");
        bench.fake.files.failRemoveOf = QStringLiteral("TAVORN1000.dat");
        QVERIFY_THROWS_EXCEPTION(PlatformError, bench.files.ScratchPass());
        QCOMPARE(bench.fake.files.files.size(), std::size_t(1));
        bench.files.RemoveWorkFiles();
        QVERIFY(bench.fake.files.files.empty());
    }

    void readTestReadsThePreparedFileThroughTheCacheAndRemovesIt() {
        DiskBench bench;
        bench.Select(false, true);
        bench.PrepareDiskData();
        bench.tests.DiskReadTest();
        const QString testFile = Home(1002);
        QCOMPARE(bench.Opened("writethrough"), QStringList{testFile});
        // File 1002 was created during preparation, and the scratch pass from 1006 to 1030 runs in
        // the read test, before the pause and the timed read.
        QCOMPARE(bench.Opened("replace"), (QStringList{testFile} + Numbers(1006, 25)));
        const FakeWorkFileSystem::File* read = bench.Removed(testFile);
        QVERIFY(read);
        QCOMPARE(read->reads, 1600);
        QVERIFY(bench.Index("sleep 2000") < bench.Index("file open writethrough " + testFile));
        QVERIFY(bench.fake.files.files.empty());
    }

    // The timed part holds the reads of the test file: each block costs 10 ms, those of the memory data too.
    void readTestTimesTheBlocksItReads() {
        DiskBench bench;
        bench.Select(false, true);
        bench.fake.files.msPerBlockRead = 10;
        // Reads the memory data at 10 ms per block as well, but outside the timed part, so the
        // result must stay at 1,600 × 10 ms = 16 s.
        bench.files.PrepareMemoryData();
        bench.PrepareDiskData();
        bench.tests.DiskReadTest();
        QCOMPARE(bench.Removed(Home(1002))->reads, 1600);
        QCOMPARE(bench.store.Time(TestId::DiskRead).elapsed, Tenths(160));
        QCOMPARE(bench.store.Time(TestId::DiskRead).preciseNs, std::int64_t(16'000'000'000));
    }

    // The timed part holds the 1,024 copies: each byte copied costs 2 ns on the fake clock.
    void memoryTestTimesItsCopies() {
        DiskBench bench;
        bench.files.PrepareMemoryData();
        MemStream& a = bench.files.MemStreamA();
        MemStream& b = bench.files.MemStreamB();
        const std::uint64_t loadedBefore = a.BytesLoaded() + b.BytesLoaded();
        // The fake clock gets its extra time from the bytes both streams have loaded so far. The
        // lambda refers to locals of this test, so it is meaningful only while the test runs.
        bench.fake.clock.unseenWorkNs = [&] {
            return static_cast<std::int64_t>(2 * (a.BytesLoaded() + b.BytesLoaded() - loadedBefore));
        };
        bench.tests.MemoryTest();
        // 2 ns × 1,024 copies × 1,044,480 bytes = 2,139,095,040 ns, about 2.14 s, hence 21 tenths
        // below.
        QCOMPARE(bench.store.Time(TestId::Memory).preciseNs, 2 * 1024 * MemoryDataSize);
        QCOMPARE(bench.store.Time(TestId::Memory).elapsed, Tenths(21));
    }

    // The data passes through a file that is written, closed, reopened for reading, closed and
    // removed, after which it exists only in stream A.
    void memoryDataIsWrittenLoadedAndDeleted() {
        DiskBench bench;
        bench.files.PrepareMemoryData();
        const QString dataFile = QStringLiteral("/fake/home/TAVORN.rd0");
        const FakeWorkFileSystem::File* written = bench.Removed(dataFile);
        QVERIFY(written);
        QCOMPARE(written->size, MemoryDataSize);
        QCOMPARE(written->writes, 102);
        QVERIFY(bench.fake.files.files.empty());
        QCOMPARE(bench.fake.log.Matching("file "),
                 (QStringList{"file open replace " + dataFile, "file close " + dataFile, "file open read " + dataFile,
                              "file close " + dataFile, "file remove " + dataFile}));
        QVERIFY(bench.files.HasMemStreams());
        MemStream& a = bench.files.MemStreamA();
        QCOMPARE(a.Size(), std::size_t(MemoryDataSize));
        // 1,044,480 bytes need 127.5 steps of 8,192, rounded up to 128 steps, or 1,048,576 bytes.
        QCOMPARE(a.Capacity(), std::size_t(1'048'576));
        QCOMPARE(a.Allocations(), 1);
        // Stream B stays empty until the memory test, whose first copy into it makes its single
        // allocation.
        QCOMPARE(bench.files.MemStreamB().Size(), std::size_t(0));
        QCOMPARE(bench.files.MemStreamB().Allocations(), 0);
    }

    // The copies go back and forth, 512 into each stream. As the size never changes, neither
    // stream may allocate again, so the test measures copying and not allocation.
    void memoryTestMakes1024CopiesWithOneAllocation() {
        DiskBench bench;
        bench.files.PrepareMemoryData();
        // Clears the entries left by preparation, so the comparison below shows that the memory
        // test logs nothing but its pause.
        bench.fake.log.entries.clear();
        bench.tests.MemoryTest();
        MemStream& a = bench.files.MemStreamA();
        MemStream& b = bench.files.MemStreamB();
        QCOMPARE(b.Allocations(), 1);
        QCOMPARE(a.Allocations(), 1);
        QCOMPARE(b.BytesLoaded(), std::uint64_t(512 * MemoryDataSize));
        QCOMPARE(a.BytesLoaded(), std::uint64_t(512 * MemoryDataSize));
        QCOMPARE(b.Size(), std::size_t(MemoryDataSize));
        QCOMPARE(b.Capacity(), std::size_t(1'048'576));
        QVERIFY(std::all_of(b.Data(), b.Data() + b.Size(), [](std::uint8_t byte) { return byte == 0; }));
        QCOMPARE(bench.fake.log.entries, QStringList{"sleep 2000"});
        bench.files.RemoveWorkFiles();
        QVERIFY(!bench.files.HasMemStreams());
    }

    void removeWorkFilesIsSafeAtAnyTime() {
        DiskBench bench;
        bench.files.RemoveWorkFiles();  // nothing prepared yet
        QVERIFY(bench.fake.log.Matching("file").isEmpty());
        bench.Select(true, true);
        bench.PrepareDiskData();
        bench.files.RemoveWorkFiles();
        // Six names were given out but only number 1002 was created, and a removal is attempted
        // for that one alone.
        QCOMPARE(bench.fake.log.Matching("file remove"), QStringList{"file remove " + Home(1002)});
        bench.files.RemoveWorkFiles();  // twice in a row
        QCOMPARE(bench.fake.log.Matching("file remove").size(), 1);
        QVERIFY(bench.fake.files.files.empty());
    }

    // Capacity is the size rounded up to a multiple of 8,192, and an empty stream holds no memory.
    // The casts give each value the exact type its column was declared with, which Qt Test
    // requires.
    void memStreamCapacityGrowsInSteps_data() {
        QTest::addColumn<std::size_t>("size");
        QTest::addColumn<std::size_t>("capacity");
        QTest::newRow("empty") << std::size_t(0) << std::size_t(0);
        QTest::newRow("one byte") << std::size_t(1) << std::size_t(8192);
        QTest::newRow("one step") << std::size_t(8192) << std::size_t(8192);
        QTest::newRow("one byte more") << std::size_t(8193) << std::size_t(16384);
        QTest::newRow("memory data") << std::size_t(MemoryDataSize) << std::size_t(1'048'576);
    }
    void memStreamCapacityGrowsInSteps() {
        QFETCH(std::size_t, size);
        QFETCH(std::size_t, capacity);
        MemStream stream;
        stream.SetSize(size);
        QCOMPARE(stream.Size(), size);
        QCOMPARE(stream.Capacity(), capacity);
        QCOMPARE(stream.Allocations(), capacity > 0 ? 1 : 0);
    }

    // 5,000 and 8,000 bytes both fit in 8,192, so the buffer stays. 9,000 needs 16,384, which
    // forces a second allocation that must keep the old content. Size 0 frees the buffer and
    // leaves a null pointer.
    void memStreamReallocatesOnlyWhenTheCapacityChanges() {
        MemStream stream;
        stream.SetSize(5000);
        std::fill(stream.Data(), stream.Data() + 5000, std::uint8_t(7));
        stream.SetSize(8000);
        QCOMPARE(stream.Allocations(), 1);
        stream.SetSize(9000);
        QCOMPARE(stream.Allocations(), 2);
        QVERIFY(std::all_of(stream.Data(), stream.Data() + 5000, [](std::uint8_t byte) { return byte == 7; }));
        stream.SetSize(0);
        QCOMPARE(stream.Capacity(), std::size_t(0));
        QCOMPARE(stream.Data(), nullptr);
    }

    // LoadFrom copies the whole source whatever its position, leaves the source positioned at its
    // end, and does not move the target's position.
    void memStreamLoadMovesPositionsAsTheStreamsDo() {
        MemStream source;
        source.SetSize(3);
        source.Data()[0] = 1;
        source.Data()[1] = 2;
        source.Data()[2] = 3;
        source.SetPosition(2);
        MemStream target;
        // The target is still empty here, so a position beyond the end is accepted and kept.
        target.SetPosition(1);
        target.LoadFrom(source);
        QCOMPARE(target.Size(), std::size_t(3));
        QCOMPARE(target.Data()[2], std::uint8_t(3));
        QCOMPARE(source.Position(), std::size_t(3));
        QCOMPARE(target.Position(), std::size_t(1));
        MemStream empty;
        // Loading an empty stream empties the target and releases its memory instead of leaving
        // the old three bytes.
        target.LoadFrom(empty);
        QCOMPARE(target.Size(), std::size_t(0));
        QCOMPARE(target.Capacity(), std::size_t(0));
    }
};

// Supplies a main without a GUI application, so the tests need no display. The moc output is
// included after it because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same unit.
QTEST_GUILESS_MAIN(WorkFilesTest)
#include "test_workfiles.moc"
