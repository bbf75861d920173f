#pragma once

#include "ports/files/SettingsStore.h"

#include <QPushButton>

#include <functional>

// The setting's place in the stored settings, beside (not among) the specified ones.
inline const QString StoreSettingSection = QStringLiteral("Results");
inline const QString StoreSettingName = QStringLiteral("Store");

// "Results store...": asks for the store the program keeps its runs in (empty: this machine's own, or a
// postgresql:// URL without a password), stores the choice and hands it on to `chosen`, which opens it.
class StoreSettingButton : public QPushButton {
public:
    StoreSettingButton(SettingsStore& settings, std::function<void()> chosen, QWidget* parent = nullptr);

private:
    void Ask();

    SettingsStore& settings_;
    std::function<void()> chosen_;
};
