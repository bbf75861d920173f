#pragma once

#include "gui/results/StoreSettingButton.h"
#include "ports/files/SettingsStore.h"
#include "wiring/ChosenStore.h"

#include <QCoreApplication>
#include <QInputDialog>

#include <cstdio>

// Points the store at the "Results store" setting, empty for the local store. A server whose password libpq
// does not find (~/.pgpass, PGPASSWORD) asks for it once; it stays in memory only.
inline void ChooseStoreOfSettings(const SettingsStore& settings, ChosenStore& store) {
    const QString text = settings.ReadString(StoreSettingSection, StoreSettingName, QString());
    if (text.isEmpty()) return store.Choose({});
    const ParsedStoreAddress parsed = ParseStoreAddress(text);
    if (!parsed.address) {
        std::fprintf(stderr, "The results store setting is not used: %s\n", qPrintable(parsed.error));
        return store.Choose({});
    }
    store.Choose(parsed.address);
    try {
        store.List({.machine = {}, .sinceUtc = {}, .last = 1});
        return;
    } catch (const std::exception& error) {
        if (!QString::fromUtf8(error.what()).contains(QStringLiteral("password"))) return;  // pending until back
    }
    bool ok = false;
    const QString password = QInputDialog::getText(
        nullptr, QCoreApplication::translate("StoreOfSettings", "Results store"),
        QCoreApplication::translate("StoreOfSettings", "Password for %1:").arg(text), QLineEdit::Password, {}, &ok);
    if (ok) store.Choose(parsed.address, password);
}
