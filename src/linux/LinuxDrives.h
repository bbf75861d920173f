#pragma once

#include "ports/files/Drives.h"
#include "ports/files/SettingsStore.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

// Drive roots on Linux. C: is the home directory; D: onwards are the file systems mounted under
// /mnt, /media and /run/media in sorted order of mount point; a letter listed in the stored
// settings' group "Drives" (value name the letter, value a directory) is mapped there instead.
class LinuxDrives : public Drives {
public:
    explicit LinuxDrives(const SettingsStore& settings) : settings_(settings) {}
    DriveKind DriveType(QChar letter) const override;
    QString LocalPath(const QString& drivePath) const override;
    bool FreeSpace(const QString& drivePath, double& total, double& free) const override;
    QString FileSystem(const QString& drivePath) const override;
    DriveKind FolderType(const QString& directory) const override;
    QString FolderFileSystem(const QString& path) const override;

    // The letters the machine maps by itself, from the home directory and all mount points.
    static QMap<QChar, QString> AutomaticMap(const QString& home, const QStringList& mountPoints);
    // The drive type of a volume holding a directory, from its file system and device.
    static DriveKind TypeOf(const QByteArray& fileSystem, const QByteArray& device, bool removable);

private:
    // Empty when the letter is not mapped.
    QString DirectoryOf(QChar letter) const;

    const SettingsStore& settings_;
};
