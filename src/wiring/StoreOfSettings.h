#pragma once

#include "core/settings/StoreChoice.h"
#include "gui/results/StoreSettingButton.h"
#include "qt/QtSettingsStore.h"
#include "qt/SettingsFiles.h"
#include "wiring/ChosenStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>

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

// Points the window's store at the store of the settings; a setting the address reader refuses is said in a
// box, and the local store used. A server whose password libpq does not find (~/.pgpass, PGPASSWORD) asks
// for it once; it stays in memory only.
inline void ChooseStoreOfSettings(ChosenStore& store) {
    const StoreOfSettings chosen = NamedStore();
    if (!chosen.error.isEmpty())
        QMessageBox::warning(nullptr, QCoreApplication::translate("StoreOfSettings", "Results store"),
                             QCoreApplication::translate("StoreOfSettings",
                                                         "The results store setting is not used; the runs go to "
                                                         "this machine's own store:\n%1")
                                 .arg(chosen.error));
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

// The settings file may name a server, and so a user's way in: only its owner reads it.
inline void KeepSettingsPrivate() {
    QFile::setPermissions(QtSettingsStore::FilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
