#pragma once

#include <QString>

// The stored settings' group of letters mapped onto directories by hand (value name the letter).
inline const QString DriveMapSection = QStringLiteral("Drives");

// Drive roots ("C:\") mapped onto directories, their drive types and free space.
class Drives {
public:
    virtual ~Drives() = default;
    // 0 unknown, 1 no such root, 2 removable, 3 local disk, 4 network, 5 optical, 6 RAM disk.
    virtual int DriveType(QChar letter) const = 0;
    // "C:\TAVORN1.dat" or "C:TAVORN1.dat" as a local path; empty when the drive is not mapped.
    virtual QString LocalPath(const QString& drivePath) const = 0;
    // Total bytes and bytes available to the user of the volume holding the path; false on a failed probe.
    virtual bool FreeSpace(const QString& drivePath, double& total, double& free) const = 0;
    // The file system type of the volume holding the path ("ext4"); empty when it cannot be told.
    virtual QString FileSystem(const QString& drivePath) const = 0;
    // The drive type a letter mapped onto this folder would have (as DriveType) and its file system.
    virtual int FolderType(const QString& folder) const = 0;
    virtual QString FolderFileSystem(const QString& folder) const = 0;
};
