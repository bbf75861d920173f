#pragma once

#include <QString>
#include <QStringList>

// Places fixed when the program was configured: where it installs, and where its build folder and
// source tree lie.

// Whether the folder is a system folder the executables are installed to (by the install rules or
// by the package).
bool IsInstalledProgramFolder(const QString& folder);

// Where the user manual lies for an executable in this folder: relative to it, as installed (the build
// folder keeps a copy at the same place for the programs built there). The manuals in the desktop's
// languages (manual.ja.html) come first, the English one last; the first that exists is shown.
QStringList UserManualPaths(const QString& executableFolder);

// The program's per-user data folder: $XDG_DATA_HOME/TAVORN (~/.local/share/TAVORN when it is not set).
QString ProgramDataFolder();
