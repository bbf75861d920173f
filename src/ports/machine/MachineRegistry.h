#pragma once

#include <QString>

// The machine-wide registry, read only. One key is open at a time; every path is taken from the
// root, a leading backslash included.
class MachineRegistry {
public:
    virtual ~MachineRegistry() = default;
    // Opens an existing key, never creating it; false when it does not open.
    virtual bool OpenKey(const QString& path) = 0;
    // A value of the open key: empty when missing; PlatformError when it is not text.
    virtual QString ReadString(const QString& name) = 0;
    virtual void CloseKey() = 0;
};
