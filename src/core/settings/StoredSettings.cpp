#include "core/settings/StoredSettings.h"

void ReadStoredSettings(const SettingsStore& settings, ResultStore& store) {
    store.WorkDrive = settings.ReadString(SectionLocate, ValueDrv, DefaultWorkDrive);
    store.YourName = settings.ReadString(SectionLocate, ValueYName, QString());
    store.PCName = settings.ReadString(SectionLocate, ValuePCName, QString());
}
