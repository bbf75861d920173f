#pragma once

#include "core/settings/StoreChoice.h"
#include "gui/results/StoreSettingButton.h"
#include "qt/SettingsFiles.h"
#include "wiring/ChosenStore.h"

#include <QCoreApplication>
#include <QInputDialog>

#include <cstdio>

// The store both programs use, named by (strongest first) the command line's --store, TAVORN_STORE, the
// "Results store" setting of the user's settings file, the same of the system-wide file; else the local store.
struct StoreOfSettings {
    std::optional<StoreAddress> address;  // nullopt: the local store
    QString error;                        // a text that names no store, with what named it
};

inline StoreOfSettings NamedStore(const QString& option = {}) {
    const StoreChoice choice = ChooseStore({.option = option,
                                            .environment = qEnvironmentVariable("TAVORN_STORE"),
                                            .user = UserFileSetting(StoreSettingSection, StoreSettingName),
                                            .system = SystemFileSetting(StoreSettingSection, StoreSettingName)});
    if (choice.text.isEmpty()) return {};
    const ParsedStoreAddress parsed = ParseStoreAddress(choice.text);
    if (!parsed.address) return {std::nullopt, choice.namedBy + QStringLiteral(": ") + parsed.error};
    return {parsed.address, {}};
}

// Points the window's store at the store of the settings. A server whose password libpq does not find
// (~/.pgpass, PGPASSWORD) asks for it once; it stays in memory only.
inline void ChooseStoreOfSettings(ChosenStore& store) {
    const StoreOfSettings chosen = NamedStore();
    if (!chosen.error.isEmpty())
        std::fprintf(stderr, "The results store setting is not used: %s\n", qPrintable(chosen.error));
    store.Choose(chosen.address);
    if (!chosen.address) return;
    try {
        store.List({.machine = {}, .sinceUtc = {}, .last = 1, .tags = {}});
        return;
    } catch (const std::exception& error) {
        if (!QString::fromUtf8(error.what()).contains(QStringLiteral("password"))) return;  // pending until back
    }
    bool ok = false;
    const QString password = QInputDialog::getText(
        nullptr, QCoreApplication::translate("StoreOfSettings", "Results store"),
        QCoreApplication::translate("StoreOfSettings", "Password for %1:").arg(chosen.address->text),
        QLineEdit::Password, {}, &ok);
    if (ok) store.Choose(chosen.address, password);
}
