#pragma once

#include "ports/files/SettingsStore.h"

#include <QPushButton>

#include <functional>

// The setting's place in the stored settings, beside (not among) the specified ones.
inline const QString StoreSettingSection = QStringLiteral("Results");
inline const QString StoreSettingName = QStringLiteral("Store");

// "Results store...": asks for the store the program keeps its runs in (empty: this machine's own, or a
// postgresql:// URL without a password). An address `refusal` finds fault with is said in a box and not kept;
// any other is stored and handed on to `chosen`, which opens it.
class StoreSettingButton : public QPushButton {
public:
    using Refusal = std::function<QString(const QString& address)>;  // why an address is refused; empty: taken
    StoreSettingButton(SettingsStore& settings, Refusal refusal, std::function<void()> chosen,
                       QWidget* parent = nullptr);

    // The command without its dialog: true when the address was kept.
    bool Choose(const QString& address);

private:
    void Ask();

    SettingsStore& settings_;
    Refusal refusal_;
    std::function<void()> chosen_;
};
