#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The conditions a run was measured under. A fact the system did not give stays unknown: an empty
// text, -1, or an empty list; it is never guessed.
struct RunConditions {
    QString kernel;                 // kernel release
    QString virtualMachine;         // "none", its kind, or "virtual machine"
    QString container;              // "none" or its kind
    QStringList governors;          // per processor
    QStringList energyPreferences;  // per processor
    QString frequencyDriver;
    QString boost;             // "on" or "off"
    std::int64_t minKHz = -1;  // the processors' frequencies seen during the run
    std::int64_t maxKHz = -1;
    double loadAverage = -1;           // over one minute, at the start
    QString power;                     // "ac" or "battery"
    std::int64_t throttleEvents = -1;  // during the run
    std::int64_t swapPages = -1;       // swapped in and out during the run
    QString fileSystem;                // of the work location, as mounted
    QString mountOptions;
    QString filesCompressed;  // "yes" or "no": whether the file system compressed the disk tests' files

    bool operator==(const RunConditions&) const = default;
};
