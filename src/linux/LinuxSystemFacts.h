#pragma once

#include "ports/machine/SystemFacts.h"

#include <QByteArray>

// Machine facts on Linux. Construct it once the main window exists: memory, screen and display
// adapter are taken then, as the report shows them.
class LinuxSystemFacts : public SystemFacts {
public:
    LinuxSystemFacts();
    OsVersionInfo OsVersion() const override { return version_; }
    MemoryFacts Memory() const override { return memory_; }
    ScreenFacts Screen() const override { return screen_; }
    QString DisplayDevice() const override { return displayDevice_; }
    int OnlineProcessorCount() const override;
    QDateTime LocalNow() const override;

private:
    OsVersionInfo version_;
    MemoryFacts memory_;
    ScreenFacts screen_;
    QString displayDevice_;
};

// The version record of a kernel release ("6.1.0-18-amd64": 6, 1, build 0) and distribution name.
OsVersionInfo LinuxVersionRecord(const QString& kernelRelease, const QString& distribution);
// MemTotal and MemAvailable of /proc/meminfo in bytes (MemFree where MemAvailable is missing).
MemoryFacts ParseMemInfo(const QByteArray& meminfo);
