/*
 * Runs the disk write and read tests on a real btrfs file system and checks that their figures are
 * marked as compressed exactly when the mount option made the system compress the work files. Each
 * row mounts a new image, lets the main window's logic run in it, then looks at both the stored
 * run and the hints shown with the results. The mount has to outlive the platform object that
 * works in it. Without root, mkfs.btrfs or a successful mount the checks are skipped.
 */
#include "core/MainWindowLogic.h"
#include "core/memdisk/DiskFigure.h"
#include "fake/RecordedForm.h"
#include "fault/RealDiskPlatform.h"

#include <QtTest>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// A btrfs file system in an image file, mounted through a loop device with the options given; it is
// unmounted and its image removed when it goes.
class BtrfsMount {
public:
    explicit BtrfsMount(const QString& options) {
        image_.setFileTemplate(QDir::tempPath() + QStringLiteral("/btrfs-XXXXXX.img"));
        // A failure at this or a later step leaves mounted_ false, so the destructor unmounts
        // nothing and the test skips.
        if (!image_.open() || !image_.resize(qint64{512} << 20)) return;
        image_.close();
        if (QProcess::execute(QStringLiteral("mkfs.btrfs"),
                              {QStringLiteral("-q"), QStringLiteral("-f"), image_.fileName()}) != 0)
            return;
        mounted_ = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop,") + options,
                                                               image_.fileName(), dir_.path()}) == 0;
    }
    // The body runs before the members are destroyed, so the file system is off dir_ before dir_
    // deletes its folder; image_ goes last. MNT_DETACH takes the mount out of the tree even while
    // something still holds it busy.
    ~BtrfsMount() {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    BtrfsMount(const BtrfsMount&) = delete;
    BtrfsMount& operator=(const BtrfsMount&) = delete;
    bool Mounted() const { return mounted_; }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryFile image_;
    QTemporaryDir dir_;
    bool mounted_ = false;
};

}  // namespace

// The disk tests on a compressing file system, as the system mounts one.
class CompressedDiskTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (::geteuid() != 0) QSKIP("mounting a btrfs image needs root");
        if (QStandardPaths::findExecutable(QStringLiteral("mkfs.btrfs")).isEmpty())
            QSKIP("mkfs.btrfs is not installed");
    }

    void diskFiguresSayWhetherTheFileSystemCompressed_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("compressed");
        // the no-compression attribute keeps the files whole; compress-force compresses them regardless
        QTest::newRow("compress=zstd:1") << QStringLiteral("compress=zstd:1") << false;
        QTest::newRow("compress-force=zstd") << QStringLiteral("compress-force=zstd") << true;
    }
    void diskFiguresSayWhetherTheFileSystemCompressed() {
        QFETCH(QString, options);
        QFETCH(bool, compressed);
        const BtrfsMount btrfs(options);
        if (!btrfs.Mounted()) QSKIP("the btrfs image could not be mounted");
        RealDiskPlatform real(btrfs.Path());
        MainWindowLogic form(real.ports);
        form.Created();
        TickOnly(real.fake.controls, {8, 9});
        form.StartClick();
        // Comparing the whole list of boxes also shows that no error box came up during the run.
        QCOMPARE(real.fake.log.Matching("box "),
                 QStringList{"box info 計測が終了しました。Reportボタンで結果が保存されます。"});
        QCOMPARE(real.fake.store.runs.size(), 1);
        const RunRecord& run = real.fake.store.runs.front();
        for (const char* key : {"write", "read"}) {
            const TestResult* test = run.Test(QString::fromLatin1(key));
            QVERIFY(test != nullptr);
            QCOMPARE(test->compressed, compressed);
        }
        for (TestId id : {TestId::DiskWrite, TestId::DiskRead})
            QCOMPARE(real.fake.controls.State(EntryOf(id).Result()).hint.contains(NotADiskFigure()), compressed);
    }
};

QTEST_GUILESS_MAIN(CompressedDiskTest)
#include "test_compressed_disk.moc"
