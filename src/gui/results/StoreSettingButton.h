#pragma once

#include "ports/files/SettingsStore.h"

#include <QPushButton>

// The setting's place in the stored settings, beside (not among) the specified ones.
inline const QString StoreSettingSection = QStringLiteral("Results");
inline const QString StoreSettingName = QStringLiteral("Store");

// "Results store...": asks for the store the program keeps its runs in (empty: this machine's own, or a
// postgresql:// URL without a password) and stores the choice for the next start.
class StoreSettingButton : public QPushButton {
public:
    StoreSettingButton(SettingsStore& settings, QWidget* parent = nullptr);

private:
    void Ask();

    SettingsStore& settings_;
};
