#include "core/settings/StoredSettings.h"

QString ReadWorkDrive(const SettingsStore& settings) {
    return settings.ReadString(SectionLocate, ValueDrv, DefaultWorkDrive);
}

void ReadStoredSettings(const SettingsStore& settings, ResultStore& store) {
    store.WorkDrive = ReadWorkDrive(settings);
    store.YourName = settings.ReadString(SectionLocate, ValueYName, QString());
    store.PCName = settings.ReadString(SectionLocate, ValuePCName, QString());
}
