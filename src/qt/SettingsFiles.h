#pragma once

#include "ports/files/FileSetting.h"

#include <optional>

// One value of the stored settings from the user's file alone (without Qt's fallback to the system's), and
// from the system-wide file: the first Zuli/TAVORN.conf in $XDG_CONFIG_DIRS (default /etc/xdg) that holds
// it, with the same groups and names as the user's file. nullopt where the file does not hold the value.
std::optional<FileSetting> UserFileSetting(const QString& section, const QString& name);
std::optional<FileSetting> SystemFileSetting(const QString& section, const QString& name);
