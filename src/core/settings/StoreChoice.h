#pragma once

#include "ports/files/FileSetting.h"

#include <QString>

#include <optional>

// What names a results store, strongest first: the command line's --store, the environment's TAVORN_STORE, the
// user's settings file, the system-wide settings file. Empty texts name nothing.
struct StoreNamings {
    QString option;
    QString environment;
    std::optional<FileSetting> user;  // a value there, even an empty one (the local store), wins over the system's
    std::optional<FileSetting> system;
};

inline const QString StoreEnvironmentVariable = QStringLiteral("TAVORN_STORE");

// The store chosen, and what named it (for messages); an empty text is the local store.
struct StoreChoice {
    QString text;
    QString namedBy;  // "--store", "TAVORN_STORE", a settings file; empty for the local store by default
};

StoreChoice ChooseStore(const StoreNamings& namings);
