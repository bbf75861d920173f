#pragma once

#include <QString>

// The stored settings' group of letters mapped onto directories by hand (value name the letter).
inline const QString DriveMapSection = QStringLiteral("Drives");

// What kind of volume a drive root or folder lies on; only a local disk is accepted for the disk tests.
enum class DriveKind { Unknown = 0, NoRoot = 1, Removable = 2, LocalDisk = 3, Network = 4, Optical = 5, RamDisk = 6 };

// Drive roots ("C:\") mapped onto directories, their drive types and free space.
class Drives {
public:
    virtual ~Drives() = default;
    virtual DriveKind DriveType(QChar letter) const = 0;
    // "C:\TAVORN1.dat" or "C:TAVORN1.dat" as a local path; empty when the drive is not mapped.
    virtual QString LocalPath(const QString& drivePath) const = 0;
    // Total bytes and bytes available to the user of the volume holding the path; false on a failed probe.
    virtual bool FreeSpace(const QString& drivePath, double& total, double& free) const = 0;
    // The file system type of the volume holding the path ("ext4"); empty when it cannot be told.
    virtual QString FileSystem(const QString& drivePath) const = 0;
    // The drive type a letter mapped onto this folder would have (as DriveType) and its file system.
    virtual DriveKind FolderType(const QString& folder) const = 0;
    virtual QString FolderFileSystem(const QString& folder) const = 0;
};
