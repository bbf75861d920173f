#include "core/settings/StoredSettings.h"

void ReadWorkDrive(const SettingsStore& settings, ResultStore& store) {
    store.WorkDrive = settings.ReadString(SectionLocate, ValueDrv, DefaultWorkDrive);
}

void ReadStoredSettings(const SettingsStore& settings, ResultStore& store) {
    ReadWorkDrive(settings, store);
    store.YourName = settings.ReadString(SectionLocate, ValueYName, QString());
    store.PCName = settings.ReadString(SectionLocate, ValuePCName, QString());
}
