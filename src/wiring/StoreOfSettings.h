#pragma once

#include "gui/results/StoreSettingButton.h"
#include "ports/files/SettingsStore.h"
#include "qt/QtSettingsStore.h"
#include "wiring/ChosenStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>

// Points the store at the "Results store" setting, empty for the local store; a setting the address reader
// refuses is said in a box, and the local store used. A server whose password libpq does not find
// (~/.pgpass, PGPASSWORD) asks for it once; it stays in memory only.
inline void ChooseStoreOfSettings(const SettingsStore& settings, ChosenStore& store) {
    const QString text = settings.ReadString(StoreSettingSection, StoreSettingName, QString());
    if (text.isEmpty()) return store.Choose({});
    const ParsedStoreAddress parsed = ParseStoreAddress(text);
    if (!parsed.address) {
        QMessageBox::warning(nullptr, QCoreApplication::translate("StoreOfSettings", "Results store"),
                             QCoreApplication::translate("StoreOfSettings",
                                                         "The results store setting is not used; the runs go to "
                                                         "this machine's own store:\n%1")
                                 .arg(parsed.error));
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

// The settings file may name a server, and so a user's way in: only its owner reads it.
inline void KeepSettingsPrivate() {
    QFile::setPermissions(QtSettingsStore::FilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
