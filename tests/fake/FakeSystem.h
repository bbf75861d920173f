/*
 * Each getter returns a public field, so a test changes a machine fact by assigning it before the
 * code under test asks. Nothing is measured and nothing changes by itself.
 */
#pragma once

#include "ports/machine/SystemFacts.h"

// Machine facts a test chooses; a Linux machine with two processors unless told otherwise.
class FakeSystem : public SystemFacts {
public:
    FakeSystem() {
        version.MajorVersion = 6;
        version.MinorVersion = 1;
        version.BuildNumber = 0;
        version.distribution = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    }
    OsVersionInfo OsVersion() const override { return version; }
    MemoryFacts Memory() const override { return memory; }
    ScreenFacts Screen() const override { return screen; }
    QString DisplayDevice() const override { return displayDevice; }
    int OnlineProcessorCount() const override { return processors; }
    QDateTime LocalNow() const override { return localNow; }

    OsVersionInfo version;
    MemoryFacts memory{536870912, 134217728};
    ScreenFacts screen{1024, 768, 24};
    QString displayDevice = QStringLiteral("Fake Graphics Adapter");
    int processors = 2;
    // The time stands still here: LocalNow gives the same moment on each call until a test assigns
    // another one.
    QDateTime localNow{QDate(2024, 3, 9), QTime(14, 5, 7)};
};
