#pragma once

#include "platform/Drives.h"

// Drive roots on Linux: C: is the home directory.
class LinuxDrives : public Drives {
public:
    int DriveType(QChar letter) const override;
    QString LocalPath(const QString& drivePath) const override;
    bool FreeSpace(const QString& drivePath, double& total, double& free) const override;
};
