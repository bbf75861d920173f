#pragma once

#include "ports/files/SettingsStore.h"

// The stored settings with the work drive mapped onto another directory for this run only: the drive's
// letter keeps its name (C: when the stored one is not a drive letter); nothing is written for it.
class WorkDirSettings : public SettingsStore {
public:
    WorkDirSettings(SettingsStore& stored, const QString& directory) : stored_(stored), directory_(directory) {}
    QString ReadString(const QString& section, const QString& name, const QString& fallback) const override;
    void WriteString(const QString& section, const QString& name, const QString& value) override {
        stored_.WriteString(section, name, value);
    }

private:
    QString WorkDrive() const;

    SettingsStore& stored_;
    QString directory_;
};
