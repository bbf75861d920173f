/*
 * Checks the disk side of the program against the real system: how drive letters map to Linux
 * folders, how a drive's type is judged, and how work files are opened, written, dropped from the
 * page cache, locked and cleaned up. Several tests count a file's cached pages with mincore, since
 * a read test that found its data in memory would not measure the disk. Those tests need a real
 * disk and skip on tmpfs. One test runs the whole read test through the main window's logic, with
 * a watching file system placed between that logic and the POSIX one.
 */
#include "core/MainWindowLogic.h"
#include "core/memdisk/DiskFile.h"
#include "core/memdisk/PatternBlock.h"
#include "fake/FakeSettings.h"
#include "fake/RecordedForm.h"
#include "fault/RealDiskPlatform.h"
#include "linux/DirectIoFit.h"
#include "linux/LinuxDrives.h"
#include "linux/LiveWorkFiles.h"
#include "linux/PosixWorkFileSystem.h"
#include "ports/PlatformError.h"

#include <QtTest>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace {

using DriveMap = QMap<QChar, QString>;

// Pages of the file that the page cache holds now.
int ResidentPages(const QString& path) {
    // Mapping the file and asking mincore loads none of its pages, so the probe does not change
    // what it counts. It gives -1 when it cannot tell, which includes an empty file, because a
    // mapping of length 0 is refused. A result of 0 therefore means a file with content and none
    // of it cached.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return -1;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    void* map = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) return -1;
    const long page = ::sysconf(_SC_PAGESIZE);
    // One byte of answer for each page, rounded up so that a partial last page gets its own: with
    // 4096-byte pages, 4097 bytes need 2 entries.
    std::vector<unsigned char> pages(static_cast<std::size_t>((size + page - 1) / page));
    const int result = ::mincore(map, static_cast<std::size_t>(size), pages.data());
    ::munmap(map, static_cast<std::size_t>(size));
    if (result != 0) return -1;
    // Only the lowest bit of each byte is defined by mincore, so the others are masked off.
    return static_cast<int>(std::count_if(pages.begin(), pages.end(), [](unsigned char p) { return p & 1; }));
}

QByteArray Content(const QString& path) {
    // The marker keeps a file that could not be opened from passing for an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A directory on the disk that holds the build (the work location is a disk, not a RAM disk).
struct DiskDirectory {
    // Made below the current folder and not in the usual temporary folder, which is often a tmpfs,
    // where there is no disk behind the page cache.
    QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/linux-disk-XXXXXX")};
    QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    bool OnRamDisk() const { return QStorageInfo(dir.path()).fileSystemType() == "tmpfs"; }
};

// Gives the system's error code, or 0 when the action raised nothing, so comparing with a code
// also fails if the call wrongly succeeded. Exceptions of other types pass through.
int ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const PlatformError& error) {
        return error.Code();
    }
    return 0;
}

// The POSIX work files, watched: pages of a file in the cache as its read-test open begins and as
// its pages are dropped. It can also play a file system that keeps pages despite O_DIRECT.
class WatchedFiles : public WorkFileSystem {
public:
    bool cachesDespiteDirect = false;
    std::vector<int> residentAtReadOpen;
    std::vector<int> residentBeforeDrop;

    Handle Open(const QString& path, FileMode mode) override {
        // Counted before the file is opened, so the figure shows what the steps before the read
        // test left in the cache. WriteThrough is the mode that marks this open.
        if (mode == FileMode::WriteThrough) residentAtReadOpen.push_back(ResidentPages(path));
        // Opening as Cached where Direct was asked for leaves written pages in the cache, as a
        // file system that ignores O_DIRECT would.
        const Handle file =
            posix_.Open(path, mode == FileMode::Direct && cachesDespiteDirect ? FileMode::Cached : mode);
        // DropCache receives just a handle, while the page count needs a path. Entries stay after
        // Close; when the system hands out the same number again, the new path replaces the old
        // one.
        paths_[file] = path;
        return file;
    }
    void Write(Handle file, const void* data, std::size_t size) override { posix_.Write(file, data, size); }
    std::size_t Read(Handle file, void* data, std::size_t size) override { return posix_.Read(file, data, size); }
    std::int64_t Size(Handle file) override { return posix_.Size(file); }
    void Flush(Handle file) override { posix_.Flush(file); }
    void DropCache(Handle file) override {
        // Has to come before the real drop, after which there would be nothing left to count.
        residentBeforeDrop.push_back(ResidentPages(paths_[file]));
        posix_.DropCache(file);
    }
    void Close(Handle file) override { posix_.Close(file); }
    bool Exists(const QString& path) const override { return posix_.Exists(path); }
    bool Remove(const QString& path) override { return posix_.Remove(path); }
    bool RemoveLeftover(const QString& path) override { return posix_.RemoveLeftover(path); }
    bool Lock(const QString& path) override { return posix_.Lock(path); }
    void Unlock() override { posix_.Unlock(); }
    std::vector<DirectoryFile> OwnFiles(const QString& directory) const override { return posix_.OwnFiles(directory); }

private:
    PosixWorkFileSystem posix_;
    std::map<Handle, QString> paths_;
};

QStringList Names(const std::vector<DirectoryFile>& files) {
    QStringList names;
    for (const DirectoryFile& file : files) names << file.name;
    // The order in which a folder lists its files is not fixed, so the names are sorted before
    // they are compared.
    names.sort();
    return names;
}

}  // namespace

// The live disk folder is a member because the data slot puts its path into a row that the test
// slot uses later; a local folder would be gone by then.
class LinuxDiskTest : public QObject {
    Q_OBJECT
    DiskDirectory liveDisk_;

private slots:
    void automaticMapTakesHomeThenSortedMounts_data() {
        QTest::addColumn<QStringList>("mountPoints");
        QTest::addColumn<DriveMap>("expected");
        const QString home = QStringLiteral("/home/u");
        QTest::newRow("no mounts") << QStringList{"/", "/boot", "/srv"} << DriveMap{{'C', home}};
        // C is the home folder, and the letters from D on go to the sorted mount points at or
        // below /media, /mnt and /run/media. The doubled /mnt/b takes one letter, and /mntx gets
        // none because it merely begins with the same characters.
        QTest::newRow("sorted under the three parents")
            << QStringList{"/run/media/u/STICK", "/mnt/b", "/", "/media/u/disk", "/mnt", "/mntx", "/mnt/b"}
            << DriveMap{
                   {'C', home}, {'D', "/media/u/disk"}, {'E', "/mnt"}, {'F', "/mnt/b"}, {'G', "/run/media/u/STICK"}};
    }
    void automaticMapTakesHomeThenSortedMounts() {
        QFETCH(QStringList, mountPoints);
        QFETCH(DriveMap, expected);
        QCOMPARE(LinuxDrives::AutomaticMap(QStringLiteral("/home/u"), mountPoints), expected);
    }

    void lettersStopAtZ() {
        QStringList points;
        // The numbers are padded to two digits so that sorting them as text keeps them in numeric
        // order; d10 would otherwise come before d2.
        for (int i = 0; i < 30; ++i) points << QStringLiteral("/mnt/d%1").arg(i, 2, 10, QLatin1Char('0'));
        const DriveMap map = LinuxDrives::AutomaticMap(QStringLiteral("/home/u"), points);
        // Home on C and 23 mounts on D to Z make 24 letters. The mounts d00 to d22 fit, and the
        // last seven are left out without an error.
        QCOMPARE(map.size(), 24);
        QCOMPARE(map.value('Z'), QStringLiteral("/mnt/d22"));
    }

    void driveTypeComesFromTheFileSystem_data() {
        QTest::addColumn<QByteArray>("fileSystem");
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<int>("type");
        // The rows also fix which sign wins. An optical file system or device gives 5 even where
        // the removable flag is set, and a zram device gives 6 although it carries ext4. The flag
        // decides between 2 and 3 for a plain local device.
        QTest::newRow("local disk") << QByteArray("ext4") << QByteArray("/dev/sda2") << false << 3;
        QTest::newRow("overlay of a container") << QByteArray("overlay") << QByteArray("overlay") << false << 3;
        QTest::newRow("USB stick") << QByteArray("vfat") << QByteArray("/dev/sdb1") << true << 2;
        QTest::newRow("NFS") << QByteArray("nfs4") << QByteArray("server:/export") << false << 4;
        QTest::newRow("SMB") << QByteArray("cifs") << QByteArray("//server/share") << false << 4;
        QTest::newRow("sshfs") << QByteArray("fuse.sshfs") << QByteArray("u@host:") << false << 4;
        QTest::newRow("9p") << QByteArray("9p") << QByteArray("hostshare") << false << 4;
        QTest::newRow("optical by file system") << QByteArray("iso9660") << QByteArray("/dev/sr0") << true << 5;
        // Here vfat and the removable flag alone would give 2, as for the USB stick; the device
        // name turns it into 5.
        QTest::newRow("optical by device") << QByteArray("vfat") << QByteArray("/dev/sr1") << true << 5;
        QTest::newRow("UDF") << QByteArray("udf") << QByteArray("/dev/sdc") << false << 5;
        QTest::newRow("tmpfs") << QByteArray("tmpfs") << QByteArray("tmpfs") << false << 6;
        QTest::newRow("ramfs") << QByteArray("ramfs") << QByteArray("none") << false << 6;
        QTest::newRow("zram") << QByteArray("ext4") << QByteArray("/dev/zram0") << false << 6;
        QTest::newRow("unknown") << QByteArray() << QByteArray() << false << 0;
    }
    void driveTypeComesFromTheFileSystem() {
        QFETCH(QByteArray, fileSystem);
        QFETCH(QByteArray, device);
        QFETCH(bool, removable);
        QFETCH(int, type);
        QCOMPARE(static_cast<int>(LinuxDrives::TypeOf(fileSystem, device, removable)), type);
    }

    void liveDrives_data() {
        QTest::addColumn<QString>("stored");  // the directory stored for E:, empty for none
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("probes");
        QTest::newRow("unmapped letter") << QString() << QChar('Y') << 1 << false;
        QTest::newRow("missing directory") << "/nonexistent/tavorn" << QChar('E') << 1 << false;
        QTest::newRow("tmpfs") << "/dev/shm" << QChar('E') << 6 << true;
        QTest::newRow("local disk") << liveDisk_.dir.path() << QChar('E') << (liveDisk_.OnRamDisk() ? 6 : 3) << true;
        // A type of -1 means that the type is not compared, since the home folder may lie on any
        // kind of file system. The probe for free space must still succeed.
        QTest::newRow("home") << QString() << QChar('C') << -1 << true;
    }
    void liveDrives() {
        QFETCH(QString, stored);
        QFETCH(QChar, letter);
        QFETCH(int, type);
        QFETCH(bool, probes);
        if (stored == "/dev/shm" && QStorageInfo(stored).fileSystemType() != "tmpfs") QSKIP("no tmpfs at /dev/shm");
        FakeSettings settings;
        if (!stored.isEmpty()) settings.values[QStringLiteral("Drives/E")] = stored;
        LinuxDrives drives(settings);
        if (type >= 0) QCOMPARE(static_cast<int>(drives.DriveType(letter)), type);
        // Letters are taken without regard to case.
        QCOMPARE(drives.DriveType(letter.toLower()), drives.DriveType(letter));
        // a folder chosen in the settings dialog is judged before any letter stands for it
        const FakeSettings noMap;
        if (!stored.isEmpty()) {
            // Asking by folder, with no map stored, has to agree with asking by letter, or the
            // settings dialog would judge a folder differently from the run that uses it.
            QCOMPARE(LinuxDrives(noMap).FolderType(stored), drives.DriveType(letter));
            QCOMPARE(LinuxDrives(noMap).FolderFileSystem(stored), drives.FileSystem(QString(letter) + ":\\"));
        }
        // Neither value can be the result of a probe, so a -1 found afterwards shows that nothing
        // was written.
        double total = -1;
        double free = -1;
        QCOMPARE(drives.FreeSpace(QString(letter) + QStringLiteral(":\\"), total, free), probes);
        if (probes) {
            QVERIFY(total > 0);
            QVERIFY(free >= 0 && free <= total);
        } else {
            QCOMPARE(total, -1.0);  // untouched on a failed probe
        }
    }

    void drivePathsBecomeLocalPaths_data() {
        QTest::addColumn<QString>("drivePath");
        QTest::addColumn<QString>("local");
        const QString home = QDir::homePath();
        QTest::newRow("root and name") << "C:\\TAVORN417.dat" << home + "/TAVORN417.dat";
        // Without a backslash after the colon the name is still placed in the drive's folder, with
        // the slash added. There is no current folder for each drive as there would be on Windows.
        QTest::newRow("drive-relative name glues") << "C:TAVORN1001.dat" << home + "/TAVORN1001.dat";
        QTest::newRow("lower-case letter") << "c:\\TAVORN.rd0" << home + "/TAVORN.rd0";
        // The root alone gives the folder without a trailing slash.
        QTest::newRow("root alone") << "C:\\" << home;
        QTest::newRow("stored directory") << "E:\\sub\\TAVORN1.dat"
                                          << "/srv/work/sub/TAVORN1.dat";
        // An empty result stands for a path that cannot be mapped; the rows below reach it through
        // a missing drive and through a drive that is not a letter.
        QTest::newRow("unmapped") << "Y:\\TAVORN1.dat" << QString();
        QTest::newRow("no drive") << "TAVORN1.dat" << QString();
        QTest::newRow("not a letter") << "1:\\TAVORN1.dat" << QString();
    }
    void drivePathsBecomeLocalPaths() {
        QFETCH(QString, drivePath);
        QFETCH(QString, local);
        FakeSettings settings;
        settings.values[QStringLiteral("Drives/E")] = QStringLiteral("/srv/work");
        QCOMPARE(LinuxDrives(settings).LocalPath(drivePath), local);
    }

    void storedDirectoryWinsOverHome() {
        FakeSettings settings;
        settings.values[QStringLiteral("Drives/C")] = QStringLiteral("/srv/c");
        QCOMPARE(LinuxDrives(settings).LocalPath(QStringLiteral("C:\\TAVORN1.dat")),
                 QStringLiteral("/srv/c/TAVORN1.dat"));
    }

    void unbufferedFileReachesTheDiskAndNotTheCache() {
        DiskDirectory disk;
        if (disk.OnRamDisk()) QSKIP("the build lies on a RAM disk");
        PosixWorkFileSystem files;
        PatternBlock block;
        block.Fill();
        const QString path = disk.File("TAVORN1.dat");
        DiskFile file = DiskFile::Unbuffered(files, {path, path});
        // 32 blocks of 65536 bytes make a file of 2 MiB.
        for (int i = 0; i < 32; ++i) file.Write(block.Data(), PatternBlock::Size);
        file.Close();
        QCOMPARE(ResidentPages(path), 0);
        // The content is read after the pages were counted, because this ordinary read brings the
        // file into the cache.
        const QByteArray content = Content(path);
        QCOMPARE(content.size(), 32 * 65536);
        // The eight bytes lie across the first block boundary at 65536: six from the end of one
        // block and two from the start of the next. A lost or shifted block would show here.
        QCOMPARE(content.mid(65530, 8), QByteArray::fromHex("35C26821A2DA35C2"));
    }

    void cachedWritesLeaveTheCacheOnlyWhenFlushedAndDropped() {
        DiskDirectory disk;
        if (disk.OnRamDisk()) QSKIP("the build lies on a RAM disk");
        PosixWorkFileSystem files;
        PatternBlock block;
        block.Fill();
        const QString path = disk.File("TAVORN2.dat");
        const WorkFileSystem::Handle handle = files.Open(path, FileMode::Cached);
        for (int i = 0; i < 16; ++i) files.Write(handle, block.Data(), PatternBlock::Size);
        QVERIFY(ResidentPages(path) > 0);  // the probe sees cached pages
        // The flush has to come first. The kernel drops clean pages on request, but pages not yet
        // written to the disk stay in the cache.
        files.Flush(handle);
        files.DropCache(handle);
        files.Close(handle);
        QCOMPARE(ResidentPages(path), 0);
    }

    void failuresCarryTheSystemsErrorAndText() {
        DiskDirectory disk;
        PosixWorkFileSystem files;
        try {
            files.Open(disk.File("missing.rd0"), FileMode::ReadExisting);
            QFAIL("a missing file opened");
        } catch (const PlatformError& error) {
            QCOMPARE(error.Code(), ENOENT);
            // The text is the system's own wording, in English as the test sets no locale, and
            // holds no path.
            QCOMPARE(error.Text(), QStringLiteral("No such file or directory"));
        }
        // A missing parent folder is reported too and is not created on the way.
        QCOMPARE(ErrorOf([&] { files.Open(disk.File("no/such/dir/TAVORN1.dat"), FileMode::Direct); }), ENOENT);
    }

    void misalignedDirectTransferIsRefused() {
        DiskDirectory disk;
        PosixWorkFileSystem files;
        const QString path = disk.File("TAVORN3.dat");
        WorkFileSystem::Handle handle = -1;
        // EINVAL from the open itself means that the file system does not take O_DIRECT, so there
        // is no rule on alignment to test.
        if (ErrorOf([&] { handle = files.Open(path, FileMode::Direct); }) == EINVAL)
            QSKIP("this file system has no O_DIRECT");
        // The extra byte leaves room for a full block that starts at an odd address. Length and
        // file offset are both aligned, so the memory address alone is what the kernel refuses.
        std::vector<char> bytes(65536 + 1);
        QCOMPARE(ErrorOf([&] { files.Write(handle, bytes.data() + 1, 65536); }), EINVAL);
        files.Close(handle);
    }

    void directTransfersFitWhatStatxReports_data() {
        QTest::addColumn<bool>("reported");
        QTest::addColumn<int>("memory");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("fits");
        // An older kernel that reports nothing gets the benefit of the doubt, so the zeros are
        // ignored here. In the last row the same zeros are a real report and mean that the file
        // takes no direct transfers.
        QTest::newRow("kernel without the report") << false << 0 << 0 << true;
        QTest::newRow("512-byte sectors") << true << 512 << 512 << true;
        QTest::newRow("4 KiB logical blocks") << true << 4096 << 4096 << true;
        // A block is 65536 bytes, so an alignment of exactly that size still fits. 131072 does
        // not, since every second block would start in the middle of a unit, whether in the file
        // or in memory.
        QTest::newRow("64 KiB logical blocks") << true << 65536 << 65536 << true;
        QTest::newRow("offsets beyond a block") << true << 4096 << 131072 << false;
        QTest::newRow("memory beyond a block") << true << 131072 << 512 << false;
        QTest::newRow("no direct I/O for the file") << true << 0 << 0 << false;
    }
    void directTransfersFitWhatStatxReports() {
        QFETCH(bool, reported);
        QFETCH(int, memory);
        QFETCH(int, offset);
        QFETCH(bool, fits);
        QCOMPARE(DirectIoFits(reported, std::uint32_t(memory), std::uint32_t(offset)), fits);
    }

    void readTestFindsNoPageOfItsFileInTheCache_data() {
        QTest::addColumn<bool>("cachesDespiteDirect");
        QTest::newRow("unbuffered") << false;
        QTest::newRow("pages kept despite O_DIRECT") << true;
    }
    void readTestFindsNoPageOfItsFileInTheCache() {
        QFETCH(bool, cachesDespiteDirect);
        DiskDirectory disk;
        if (disk.OnRamDisk()) QSKIP("the build lies on a RAM disk");
        WatchedFiles files;
        // Set before the platform and the logic are built, so the very first open of the work file
        // already follows it.
        files.cachesDespiteDirect = cachesDespiteDirect;
        RealDiskPlatform real(disk.dir.path(), &files);
        MainWindowLogic form(real.ports);
        form.Created();
        TickOnly(real.fake.controls, {9});
        form.StartClick();
        QCOMPARE(real.fake.log.Matching("box "),
                 QStringList{"box info 計測が終了しました。Reportボタンで結果が保存されます。"});
        // One entry of 0 says two things: the read test opened its file once, and no page of it
        // was cached then. An empty or unreadable file would have given -1.
        QCOMPARE(files.residentAtReadOpen, std::vector<int>{0});
        // The drop is asked for in both rows, not just where pages were kept, since the program
        // cannot rely on O_DIRECT having bypassed the cache.
        QCOMPARE(files.residentBeforeDrop.size(), std::size_t(1));
        if (cachesDespiteDirect) QVERIFY(files.residentBeforeDrop.front() > 0);  // there was something to evict
        // Neither a work file nor a lock file may be left in the folder after a run.
        QCOMPARE(QDir(disk.dir.path()).entryList(QDir::Files), QStringList());
    }

    void ownFilesAreThisUsersRegularFiles() {
        DiskDirectory disk;
        const QByteArray five("12345");
        QFile mine(disk.File("TAVORN1.dat"));
        QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write(five) == 5);
        mine.close();
        // A link, a folder and a pipe all carry names of the right form, so the name alone must
        // not be enough. The link even points to a file that does belong to the user.
        QVERIFY(QFile::link(disk.File("TAVORN1.dat"), disk.File("TAVORN2.dat")));
        QVERIFY(QDir(disk.dir.path()).mkdir(QStringLiteral("TAVORN3.dat")));
        QVERIFY(::mkfifo(QFile::encodeName(disk.File("TAVORN4.dat")).constData(), 0600) == 0);
        QStringList expected{"TAVORN1.dat"};
        // The copy is a regular file with a fitting name. As root it is given to another user and
        // must drop out of the list; otherwise it stays this user's and is expected.
        QFile(disk.File("TAVORN1.dat")).copy(disk.File("TAVORN5.dat"));
        if (::geteuid() == 0)
            QVERIFY(::chown(QFile::encodeName(disk.File("TAVORN5.dat")).constData(), 65534, 65534) == 0);
        else
            expected << "TAVORN5.dat";  // only root can give a file away
        PosixWorkFileSystem files;
        const std::vector<DirectoryFile> found = files.OwnFiles(disk.dir.path());
        QCOMPARE(Names(found), expected);
        // At most two files are found and their order is not fixed, so the one wanted is either
        // the first or the last.
        QCOMPARE(found.front().name == "TAVORN1.dat" ? found.front().size : found.back().size, std::int64_t(5));
        // A folder that cannot be listed raises its error and does not look like an empty one.
        QCOMPARE(ErrorOf([&] { files.OwnFiles(disk.File("missing")); }), ENOENT);
    }

    void lockIsExclusiveAndItsFileGoesWithIt() {
        DiskDirectory disk;
        const QString path = disk.File("TAVORN.lock");
        // The file's presence alone does not mean that it is locked, so one left behind must not
        // keep the next run out.
        QFile stale(path);  // left by a run that was killed
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        PosixWorkFileSystem first;
        // Two objects in the same process have to exclude each other, which classic fcntl record
        // locks would not do, as those belong to the process as a whole.
        PosixWorkFileSystem second;
        QVERIFY(first.Lock(path));
        QVERIFY(first.Lock(path));  // held already
        QVERIFY(!second.Lock(path));
        QVERIFY(QFile::exists(path));
        first.Unlock();
        // The holder removes the file when it unlocks, so the second object then makes a new one
        // and locks that.
        QVERIFY(!QFile::exists(path));
        QVERIFY(second.Lock(path));
        second.Unlock();
        second.Unlock();  // nothing held
        QVERIFY(!QFile::exists(path));

        // a link in its place is not followed
        QVERIFY(QFile::link(disk.File("elsewhere"), path));
        // A lock held by someone else gives false, but a link at the path raises an error. The
        // link points to nothing, and the next check shows that no file was created through it.
        QCOMPARE(ErrorOf([&] { first.Lock(path); }), EEXIST);
        QVERIFY(!QFile::exists(disk.File("elsewhere")));
    }

    void filesItMayCreateAreWhatASignalRemoves() {
        DiskDirectory disk;
        PosixWorkFileSystem files;
        const QString users = disk.File("TAVORN.rd0");
        QFile existing(users);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        // Even an open for reading refuses a file that this program did not create, so a user's
        // file with a matching name is neither read nor emptied, nor entered among the files to
        // clean up.
        QCOMPARE(ErrorOf([&] { files.Open(users, FileMode::ReadExisting); }), EEXIST);  // not the program's
        QCOMPARE(ErrorOf([&] { files.Open(users, FileMode::Replace); }), EEXIST);
        const QString removed = disk.File("TAVORN7.dat");
        // Created and then removed by the program, so its name must leave the set of live files.
        // Otherwise the cleanup would delete the file that someone else makes under that name
        // below.
        files.Close(files.Open(removed, FileMode::Replace));
        QVERIFY(files.Remove(removed));
        const QString live = disk.File("TAVORN8.dat");
        // Closing a file does not end its entry; it stays listed until it is removed.
        files.Close(files.Open(live, FileMode::Cached));
        const QString missing = disk.File("no/such/TAVORN9.dat");
        // A failed open leaves no file behind, and the cleanup must still report success
        // afterwards.
        QCOMPARE(ErrorOf([&] { files.Open(missing, FileMode::Replace); }), ENOENT);
        QFile recreated(removed);  // by someone else, after the program removed it
        QVERIFY(recreated.open(QIODevice::WriteOnly));
        recreated.close();

        // A static call with no file system object: the list of live files is shared by the whole
        // process, which lets a signal handler reach it.
        QVERIFY(LiveWorkFiles::RemoveAllNow());
        QVERIFY(!QFile::exists(live));
        QVERIFY(QFile::exists(users));
        QVERIFY(QFile::exists(removed));
    }

    void openAlwaysKeepsContentReplaceEmpties() {
        DiskDirectory disk;
        PosixWorkFileSystem files;
        const QString path = disk.File("TAVORN4.dat");
        const QByteArray twoBlocks(2 * 4096, 'x');
        WorkFileSystem::Handle handle = files.Open(path, FileMode::Replace);
        files.Write(handle, twoBlocks.constData(), twoBlocks.size());
        files.Close(handle);
        handle = files.Open(path, FileMode::WriteThrough);
        files.Write(handle, "yy", 2);
        // The open kept the 8192 bytes, and writing two at the start overwrote without cutting the
        // rest off.
        QCOMPARE(files.Size(handle), std::int64_t(2 * 4096));
        files.Close(handle);
        QCOMPARE(Content(path).left(3), QByteArray("yyx"));
        // This mode accepts the file because the same program created it above.
        handle = files.Open(path, FileMode::ReadExisting);
        // The buffer is one 4096-byte piece longer than the file, so the read has to come back
        // short with 8192 bytes and raise nothing.
        char buffer[3 * 4096];
        QCOMPARE(files.Read(handle, buffer, sizeof buffer), std::size_t(2 * 4096));  // short only at the end
        files.Close(handle);
        handle = files.Open(path, FileMode::Replace);
        QCOMPARE(files.Size(handle), std::int64_t(0));
        files.Close(handle);
        QVERIFY(files.Exists(path));
        QVERIFY(files.Remove(path));
        QVERIFY(!files.Exists(path));
        // Removing a file that is already gone answers false and raises no error.
        QVERIFY(!files.Remove(path));
    }
};

QTEST_GUILESS_MAIN(LinuxDiskTest)
#include "test_linux_disk.moc"
