#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>

// The operating system's version record; all zero and empty when it cannot be read.
struct OsVersionInfo {
    std::uint32_t MajorVersion = 0;
    std::uint32_t MinorVersion = 0;
    std::uint32_t BuildNumber = 0;
    // The distribution's name.
    QString distribution;
};

struct MemoryFacts {
    std::int64_t TotalPhys = 0;  // bytes
    std::int64_t FreePhys = 0;   // bytes available
};

struct ScreenFacts {
    int Width = 0;
    int Height = 0;
    int Depth = 0;  // bits per pixel
};

// Facts about the machine. Memory, screen and display device are taken once, when the main
// window is created; the version record once at program start.
class SystemFacts {
public:
    virtual ~SystemFacts() = default;
    virtual OsVersionInfo OsVersion() const = 0;
    virtual MemoryFacts Memory() const = 0;
    virtual ScreenFacts Screen() const = 0;
    // The display adapter's name, "?" when none is found.
    virtual QString DisplayDevice() const = 0;
    virtual int OnlineProcessorCount() const = 0;
    virtual QDateTime LocalNow() const = 0;
};
