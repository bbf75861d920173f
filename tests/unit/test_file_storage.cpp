#include "core/PreciseHints.h"
#include "core/history/RunFromStore.h"
#include "core/history/RunRecordJson.h"
#include "core/memdisk/DiskFigure.h"
#include "core/memdisk/MemDiskTests.h"
#include "core/memdisk/WorkFiles.h"
#include "fake/FakePlatform.h"

#include <QtTest>

namespace {

using Compression = FakeFileStorage::Compression;

QString Home(int number) { return QStringLiteral("/fake/home/TAVORN%1.dat").arg(number); }

// Both disk tests on the fake platform, FileNumber at 999: the read file is TAVORN1002, the write file
// TAVORN1005.
struct DiskBench {
    FakePlatform fake;
    ResultStore store;
    WorkFiles files{fake.window, fake.location, store};
    MemDiskTests tests{fake.window, fake.clock, fake.files, store, files};

    explicit DiskBench(Compression compression) {
        store.fileNumber = 999;
        fake.storage.compression = compression;
        fake.controls.State(EntryOf(TestId::DiskWrite).CheckBox()).checked = true;
        fake.controls.State(EntryOf(TestId::DiskRead).CheckBox()).checked = true;
    }
    void Run() {
        files.PrepareDiskData();
        tests.DiskReadTest();
        tests.DiskWriteTest();
        for (TestId id : {TestId::DiskRead, TestId::DiskWrite}) store.Time(id).finished = true;
    }
    qsizetype Index(const QString& entry) const { return fake.log.entries.indexOf(entry); }
    qsizetype LastIndex(const QString& entry) const { return fake.log.entries.lastIndexOf(entry); }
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
        DiskBench bench(Compression::UnlessRefused);
        bench.Run();
        const qsizetype created = bench.Index("file open replace " + file);
        QVERIFY(created >= 0);
        QCOMPARE(bench.fake.log.entries.mid(created, 3),
                 (QStringList{"file open replace " + file, "file close " + file, "storage nocomp " + file}));
        QVERIFY(bench.Index("storage nocomp " + file) < bench.Index("file open direct " + file));
    }

    void filesAreCheckedOutsideTheTimedParts() {
        DiskBench bench(Compression::None);
        bench.Run();
        // the read file once written and out of the cache, before the read test's pause
        QVERIFY(bench.Index("storage check " + Home(1002)) > bench.LastIndex("file dropcache " + Home(1002)));
        QVERIFY(bench.Index("storage check " + Home(1002)) < bench.Index("sleep 2000"));
        // the write file after its timed part has closed it, before it is removed
        QVERIFY(bench.Index("storage check " + Home(1005)) > bench.LastIndex("file close " + Home(1005)));
        QVERIFY(bench.Index("storage check " + Home(1005)) < bench.Index("file remove " + Home(1005)));
        QCOMPARE(bench.fake.log.Matching("storage check").size(), 2);
    }

    void compressedFiguresAreMarkedInTheRecordAndTheHint_data() {
        QTest::addColumn<Compression>("compression");
        QTest::addColumn<bool>("marked");
        QTest::newRow("no compression") << Compression::None << false;
        QTest::newRow("attribute honoured") << Compression::UnlessRefused << false;
        QTest::newRow("compression forced") << Compression::Forced << true;
        QTest::newRow("file system does not tell") << Compression::Untold << false;
    }
    void compressedFiguresAreMarkedInTheRecordAndTheHint() {
        QFETCH(Compression, compression);
        QFETCH(bool, marked);
        DiskBench bench(compression);
        bench.Run();
        const RunRecord run = RunFromStore(bench.store, MachineFacts{}, QDateTime::currentDateTime(), true, {}, {});
        const std::optional<RunRecord> stored = RunFromLine(RunToLine(run));
        QVERIFY(stored.has_value());
        QCOMPARE(stored->tests.size(), 2);
        for (const TestResult& test : stored->tests) QCOMPARE(test.compressed, marked);
        QCOMPARE(RunToLine(run).contains("\"compressed\""), marked);
        for (TestId id : {TestId::DiskRead, TestId::DiskWrite}) {
            ShowPreciseHint(bench.fake.controls, EntryOf(id), bench.store);
            QCOMPARE(bench.fake.controls.State(EntryOf(id).Result()).hint.endsWith(NotADiskFigure()), marked);
        }
    }
};

QTEST_MAIN(FileStorageTest)
#include "test_file_storage.moc"
