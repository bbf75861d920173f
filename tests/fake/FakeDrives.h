#pragma once

#include "ports/PlatformError.h"
#include "ports/files/Drives.h"

#include <QMap>

// Drives a test declares: letter to directory, type and free space.
class FakeDrives : public Drives {
public:
    struct Drive {
        QString directory;
        DriveKind type = DriveKind::LocalDisk;
        double total = 100.0 * 1024 * 1024 * 1024;
        double free = 50.0 * 1024 * 1024 * 1024;
        bool probeFails = false;
        QString fileSystem = QStringLiteral("ext4");
    };
    // C: is a roomy local disk unless a test says otherwise.
    FakeDrives() { drives[QLatin1Char('C')] = Drive{QStringLiteral("/fake/home")}; }
    DriveKind DriveType(QChar letter) const override {
        if (letter.toUpper() == unreadable) throw PlatformError(22, QStringLiteral("bad drive entry %1").arg(letter));
        return drives.contains(letter.toUpper()) ? drives[letter.toUpper()].type : DriveKind::NoRoot;
    }
    QString LocalPath(const QString& drivePath) const override {
        if (drivePath.size() < 2 || drivePath[1] != QLatin1Char(':') || !drives.contains(drivePath[0].toUpper()))
            return QString();
        QString rest = drivePath.mid(2);
        rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
        return drives[drivePath[0].toUpper()].directory + QLatin1Char('/') + rest;
    }
    bool FreeSpace(const QString& drivePath, double& total, double& free) const override {
        if (drivePath.isEmpty() || !drives.contains(drivePath[0].toUpper())) return false;
        const Drive& drive = drives[drivePath[0].toUpper()];
        if (drive.probeFails) return false;
        total = drive.total;
        free = drive.free;
        return true;
    }
    QString FileSystem(const QString& drivePath) const override {
        if (drivePath.isEmpty() || !drives.contains(drivePath[0].toUpper())) return QString();
        return drives[drivePath[0].toUpper()].fileSystem;
    }
    // A folder the user may choose: the one of a declared folder drive, else a local disk with ext4.
    DriveKind FolderType(const QString& folder) const override { return folders.value(folder, Drive{folder}).type; }
    QString FolderFileSystem(const QString& folder) const override {
        return folders.value(folder, Drive{folder}).fileSystem;
    }
    QMap<QChar, Drive> drives;
    QMap<QString, Drive> folders;
    // A letter whose entry in the store's drive map cannot be read.
    QChar unreadable;
};
