#pragma once

#include <QString>

// The per-user stored settings: string values by section and name.
// A value that exists but is not a single string raises PlatformError.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString ReadString(const QString& section, const QString& name, const QString& fallback) const = 0;
    virtual void WriteString(const QString& section, const QString& name, const QString& value) = 0;
};
