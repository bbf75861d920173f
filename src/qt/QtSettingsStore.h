#pragma once

#include "ports/files/SettingsStore.h"

// QSettings "Zuli" / "TAVORN", user scope, native format; opened per call, as a handler holds it.
class QtSettingsStore : public SettingsStore {
public:
    QString ReadString(const QString& section, const QString& name, const QString& fallback) const override;
    void WriteString(const QString& section, const QString& name, const QString& value) override;
    // The file the settings live in.
    static QString FilePath();
};
