/*
 * Runs both disk tests against a fake file system and checks the order of the logged calls and the
 * compression mark on the results. Each case builds a CompressingBench, which sets how the fake
 * storage compresses before RunDiskTests makes its first file call. Two tests compare positions in
 * the shared call log, and the third follows the results through RecordOfRun, a JSON line and
 * back, and into the hints on the controls.
 */
#include "core/PreciseHints.h"
#include "core/history/RecordOfRun.h"
#include "core/history/RunRecordJson.h"
#include "core/memdisk/DiskFigure.h"
#include "fake/DiskBench.h"

#include <QtTest>

namespace {

using Compression = FakeFileStorage::Compression;

// Both disk tests on a file system that compresses as told.
struct CompressingBench : DiskBench {
    explicit CompressingBench(Compression compression) { fake.storage.compression = compression; }
};

}  // namespace

class FileStorageTest : public QObject {
    Q_OBJECT

private slots:
    void eachTestFileIsCreatedEmptyAndUncompressedBeforeItIsWritten_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("read test's file") << Home(1002);
        QTest::newRow("write test's file") << Home(1005);
    }
    void eachTestFileIsCreatedEmptyAndUncompressedBeforeItIsWritten() {
        QFETCH(QString, file);
        CompressingBench bench(Compression::UnlessRefused);
        bench.RunDiskTests();
        const qsizetype created = bench.Index("file open replace " + file);
        QVERIFY(created >= 0);
        // The three entries must be neighbours, so nothing may come between creating the file,
        // closing it and turning compression off.
        QCOMPARE(bench.fake.log.entries.mid(created, 3),
                 (QStringList{"file open replace " + file, "file close " + file, "storage nocomp " + file}));
        // The direct open has to follow, so that the attribute is already set when data reaches
        // the file.
        QVERIFY(bench.Index("storage nocomp " + file) < bench.Index("file open direct " + file));
    }

    void filesAreCheckedOutsideTheTimedParts() {
        CompressingBench bench(Compression::None);
        bench.RunDiskTests();
        // the read file once written and out of the cache, before the read test's pause
        QVERIFY(bench.Index("storage check " + Home(1002)) > bench.LastIndex("file dropcache " + Home(1002)));
        QVERIFY(bench.Index("storage check " + Home(1002)) < bench.Index("sleep 2000"));
        // the write file after its timed part has closed it, before it is removed
        QVERIFY(bench.Index("storage check " + Home(1005)) > bench.LastIndex("file close " + Home(1005)));
        QVERIFY(bench.Index("storage check " + Home(1005)) < bench.Index("file remove " + Home(1005)));
        // The comparisons above each look at single positions. The count of two rules out a
        // further check inside a timed part.
        QCOMPARE(bench.fake.log.Matching("storage check").size(), 2);
    }

    void compressedFiguresAreMarkedInTheRecordAndTheHint_data() {
        QTest::addColumn<Compression>("compression");
        QTest::addColumn<bool>("marked");
        QTest::newRow("no compression") << Compression::None << false;
        QTest::newRow("attribute honoured") << Compression::UnlessRefused << false;
        QTest::newRow("compression forced") << Compression::Forced << true;
        // An unknown state counts as uncompressed, so a mark appears only where compression was
        // actually reported.
        QTest::newRow("file system does not tell") << Compression::Untold << false;
    }
    void compressedFiguresAreMarkedInTheRecordAndTheHint() {
        QFETCH(Compression, compression);
        QFETCH(bool, marked);
        CompressingBench bench(compression);
        bench.RunDiskTests();
        const RunRecord run = RecordOfRun(bench.store, MachineFacts{}, QDateTime::currentDateTime(), true, {}, {});
        const std::optional<RunRecord> stored = RunFromLine(RunToLine(run));
        QVERIFY(stored.has_value());
        QCOMPARE(stored->tests.size(), 2);
        for (const TestResult& test : stored->tests) QCOMPARE(test.compressed, marked);
        // The key is left out of an unmarked run altogether, and the loop above shows that a line
        // without it reads back as false.
        QCOMPARE(RunToLine(run).contains("\"compressed\""), marked);
        for (TestId id : {TestId::DiskRead, TestId::DiskWrite}) {
            ShowPreciseHint(bench.fake.controls, EntryOf(id), bench.store);
            // The note has to close the hint, so text added after it would fail the marked row.
            QCOMPARE(bench.fake.controls.State(EntryOf(id).Result()).hint.endsWith(NotADiskFigure()), marked);
        }
    }
};

QTEST_MAIN(FileStorageTest)
#include "test_file_storage.moc"
