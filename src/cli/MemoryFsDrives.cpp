/*
 * Judges from the kind of a drive's letter whether it lies in memory, and words the answers for
 * the record and for the user. The refusal and the note take the bare type from the wrapped
 * drives, since their own sentences already say that it is a memory file system.
 */
#include "cli/MemoryFsDrives.h"

#include <QCoreApplication>

bool MemoryFsDrives::InMemory(const QString& workDrive) const {
    // The empty check has to come first, as front() needs at least one character; an empty drive
    // counts as not in memory.
    return !workDrive.isEmpty() && drives_.DriveType(workDrive.front()) == DriveKind::RamDisk;
}

QString MemoryFsDrives::FileSystem(const QString& drivePath) const {
    const QString type = drives_.FileSystem(drivePath);
    return InMemory(drivePath) ? type + QStringLiteral(" (memory file system)") : type;
}

QString MemoryFsDrives::RefusalText(const QString& workDrive, const QString& folder) const {
    return QCoreApplication::translate(
               "Cli",
               "--work-dir %1 lies on %2, a memory file system, not a disk: HDD Write and HDD Read would "
               "time memory. Pass --allow-memory-fs to run there anyway.")
        .arg(folder, drives_.FileSystem(workDrive));
}

QString MemoryFsDrives::NoteText(const QString& workDrive, const QString& folder) const {
    return QCoreApplication::translate(
               "Cli", "Work folder %1 lies on %2, a memory file system: HDD Write and HDD Read time memory.")
        .arg(folder, drives_.FileSystem(workDrive));
}
