/*
 * Gives Linux folders drive letters and answers questions about the volumes behind them. A drive
 * path goes through LocalPath, which has DirectoryOf turn the letter into a folder, from the
 * stored setting first and the automatic map otherwise; the resulting path is then handed to
 * QStorageInfo. DriveType takes the letter straight to DirectoryOf and leaves the classification
 * to FolderType and TypeOf. The map is rebuilt from the current mounts at each lookup that no
 * setting answers, so a letter can move when something is mounted or unmounted.
 */
#include "linux/LinuxDrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

const QStringList MountParents{QStringLiteral("/mnt"), QStringLiteral("/media"), QStringLiteral("/run/media")};

bool UnderMountParent(const QString& mountPoint) {
    return std::any_of(MountParents.begin(), MountParents.end(), [&](const QString& parent) {
        // The added slash keeps /mnt2 from counting as a folder under /mnt.
        return mountPoint == parent || mountPoint.startsWith(parent + QLatin1Char('/'));
    });
}

bool IsDriveLetter(QChar letter) { return letter >= QLatin1Char('A') && letter <= QLatin1Char('Z'); }

QStringList MountPoints() {
    QStringList points;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) points << volume.rootPath();
    return points;
}

// /sys/class/block/<name>/removable, read from the whole disk when the device is a partition.
bool DeviceIsRemovable(const QByteArray& device) {
    if (!device.startsWith("/dev/")) return false;
    // Resolves links first, as sysfs knows a device by its kernel name: a /dev/mapper entry that
    // links to ../dm-0 is looked up as dm-0.
    const QString name = QFileInfo(QFileInfo(QString::fromLocal8Bit(device)).canonicalFilePath()).fileName();
    if (name.isEmpty()) return false;
    QString node = QStringLiteral("/sys/class/block/") + name;
    // Only whole disks have the removable file. The sysfs entry of sda1 is a link into the folder
    // of sda, so its canonical path must be taken before "/.." leads to the disk.
    if (QFileInfo::exists(node + QStringLiteral("/partition")))
        node = QFileInfo(node).canonicalFilePath() + QStringLiteral("/..");
    QFile removable(node + QStringLiteral("/removable"));
    return removable.open(QIODevice::ReadOnly) && removable.readAll().trimmed() == "1";
}

}  // namespace

QMap<QChar, QString> LinuxDrives::AutomaticMap(const QString& home, const QStringList& mountPoints) {
    QMap<QChar, QString> map;
    map[QLatin1Char('C')] = home;
    QStringList mounted;
    for (const QString& point : mountPoints)
        if (UnderMountParent(point) && !mounted.contains(point)) mounted << point;
    // Sorting makes the letters independent of mount order: /mnt/b and /media/a become E and D.
    mounted.sort();
    char letter = 'D';
    for (const QString& point : mounted) {
        // D to Z hold 23 mount points; those sorted after them get no letter.
        if (letter > 'Z') break;
        map[QLatin1Char(letter++)] = point;
    }
    return map;
}

DriveKind LinuxDrives::TypeOf(const QByteArray& fileSystem, const QByteArray& device, bool removable) {
    static const QList<QByteArray> network{"nfs",       "nfs4",           "cifs", "smb3",   "smbfs",
                                           "sshfs",     "fuse.sshfs",     "9p",   "ceph",   "fuse.ceph",
                                           "glusterfs", "fuse.glusterfs", "afs",  "lustre", "ncpfs"};
    static const QList<QByteArray> optical{"iso9660", "udf"};
    static const QList<QByteArray> ram{"tmpfs", "ramfs"};
    // The order of the tests decides: a disc in a drive that reports itself removable is still
    // Optical, and ext4 on /dev/zram0 is a RamDisk.
    if (fileSystem.isEmpty()) return DriveKind::Unknown;
    if (network.contains(fileSystem)) return DriveKind::Network;
    if (optical.contains(fileSystem) || device.startsWith("/dev/sr")) return DriveKind::Optical;
    if (ram.contains(fileSystem) || device.startsWith("/dev/zram")) return DriveKind::RamDisk;
    if (removable) return DriveKind::Removable;
    return DriveKind::LocalDisk;
}

QString LinuxDrives::DirectoryOf(QChar letter) const {
    const QChar upper = letter.toUpper();
    if (!IsDriveLetter(upper)) return QString();
    // A stored folder replaces only its own letter; the automatic letters do not shift to make up
    // for it.
    QString stored = settings_.ReadString(DriveMapSection, QString(upper), QString());
    if (!stored.isEmpty()) return stored;
    return AutomaticMap(QDir::homePath(), MountPoints()).value(upper);
}

DriveKind LinuxDrives::DriveType(QChar letter) const { return FolderType(DirectoryOf(letter)); }

DriveKind LinuxDrives::FolderType(const QString& directory) const {
    // An unmapped letter arrives here as an empty directory and so becomes NoRoot.
    if (directory.isEmpty() || !QFileInfo(directory).isDir()) return DriveKind::NoRoot;
    const QStorageInfo volume(directory);
    if (!volume.isValid()) return DriveKind::Unknown;
    return TypeOf(volume.fileSystemType(), volume.device(), DeviceIsRemovable(volume.device()));
}

QString LinuxDrives::LocalPath(const QString& drivePath) const {
    if (drivePath.size() < 2 || drivePath[1] != QLatin1Char(':')) return QString();
    const QString directory = DirectoryOf(drivePath[0]);
    if (directory.isEmpty()) return QString();
    // With D: at /media/usb, "D:\logs\a.txt" becomes /media/usb/logs/a.txt. The leading slashes
    // have to go because QDir::filePath returns an absolute path unchanged, which would drop the
    // drive's folder.
    QString rest = drivePath.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    return rest.isEmpty() ? directory : QDir(directory).filePath(rest);
}

bool LinuxDrives::FreeSpace(const QString& drivePath, double& total, double& free) const {
    const QString path = LocalPath(drivePath);
    if (path.isEmpty() || !QFileInfo::exists(path)) return false;
    const QStorageInfo volume(path);
    if (!volume.isValid() || !volume.isReady()) return false;
    total = static_cast<double>(volume.bytesTotal());
    // The space this user may still fill, which can be less than all free blocks where the file
    // system reserves some.
    free = static_cast<double>(volume.bytesAvailable());
    return true;
}

QString LinuxDrives::FileSystem(const QString& drivePath) const { return FolderFileSystem(LocalPath(drivePath)); }

QString LinuxDrives::FolderFileSystem(const QString& path) const {
    if (path.isEmpty() || !QFileInfo::exists(path)) return QString();
    return QString::fromLatin1(QStorageInfo(path).fileSystemType());
}
