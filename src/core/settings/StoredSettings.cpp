/*
 * Copies stored settings into the run state; the work drive has its own reader, so it can be
 * refreshed without touching the two names.
 */
#include "core/settings/StoredSettings.h"

void ReadWorkDrive(const SettingsStore& settings, RunState& store) {
    store.workDrive = settings.ReadString(SectionLocate, ValueDrv, DefaultWorkDrive);
}

void ReadStoredSettings(const SettingsStore& settings, RunState& store) {
    ReadWorkDrive(settings, store);
    store.yourName = settings.ReadString(SectionLocate, ValueYName, QString());
    store.pcName = settings.ReadString(SectionLocate, ValuePCName, QString());
}
