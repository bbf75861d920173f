#pragma once

#include "backends/ChosenStore.h"
#include "gui/results/StoreSettingButton.h"
#include "ports/files/SettingsStore.h"

#include <QCoreApplication>
#include <QInputDialog>

#include <cstdio>
#include <memory>

// The store the window program uses: the "Results store" setting, empty for the local store. A server whose
// password libpq does not find (~/.pgpass, PGPASSWORD) asks for it once; it stays in memory only.
inline std::unique_ptr<ChosenStore> StoreOfSettings(const SettingsStore& settings) {
    const QString text = settings.ReadString(StoreSettingSection, StoreSettingName, QString());
    if (text.isEmpty()) return std::make_unique<ChosenStore>();
    const ParsedStoreAddress parsed = ParseStoreAddress(text);
    if (!parsed.address) {
        std::fprintf(stderr, "The results store setting is not used: %s\n", qPrintable(parsed.error));
        return std::make_unique<ChosenStore>();
    }
    auto store = std::make_unique<ChosenStore>(parsed.address);
    try {
        store->Store().List({.machine = {}, .sinceUtc = {}, .last = 1});
        return store;
    } catch (const std::exception& error) {
        if (!QString::fromUtf8(error.what()).contains(QStringLiteral("password")))
            return store;  // pending until it is back
    }
    bool ok = false;
    const QString password = QInputDialog::getText(
        nullptr, QCoreApplication::translate("StoreOfSettings", "Results store"),
        QCoreApplication::translate("StoreOfSettings", "Password for %1:").arg(text), QLineEdit::Password, {}, &ok);
    return ok ? std::make_unique<ChosenStore>(parsed.address, password) : std::move(store);
}
