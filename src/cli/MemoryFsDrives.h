#pragma once

#include "ports/files/Drives.h"

// A work folder on tmpfs, ramfs or zram makes HDD Write and HDD Read time memory. The command line
// refuses such a --work-dir, as the settings dialog refuses a drive that is no disk, unless the user
// asks for it (--allow-memory-fs); the run's record then names its file system as a memory one.
class MemoryFsDrives : public Drives {
public:
    explicit MemoryFsDrives(const Drives& drives) : drives_(drives) {}
    DriveKind DriveType(QChar letter) const override { return drives_.DriveType(letter); }
    QString LocalPath(const QString& drivePath) const override { return drives_.LocalPath(drivePath); }
    bool FreeSpace(const QString& drivePath, double& total, double& free) const override {
        return drives_.FreeSpace(drivePath, total, free);
    }
    // "tmpfs (memory file system)" where the drive is one.
    QString FileSystem(const QString& drivePath) const override;
    DriveKind FolderType(const QString& folder) const override { return drives_.FolderType(folder); }
    QString FolderFileSystem(const QString& folder) const override { return drives_.FolderFileSystem(folder); }

    // Whether the work drive lies on a memory file system.
    bool InMemory(const QString& workDrive) const;
    // Why the folder does not serve as a work folder; for standard error.
    QString RefusalText(const QString& workDrive, const QString& folder) const;
    // What the run measures there; for standard error.
    QString NoteText(const QString& workDrive, const QString& folder) const;

private:
    const Drives& drives_;
};
