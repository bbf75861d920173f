#pragma once

#include "core/RunState.h"
#include "ports/files/SettingsStore.h"

#include <QString>

// Where the three user settings live in the store, and their defaults for every reader but the dialog.
// The group and value names are those of settings files people already have: they never change.
inline const QString SectionLocate = QStringLiteral("Locate");
inline const QString ValueDrv = QStringLiteral("Drv");
inline const QString ValueYName = QStringLiteral("YName");
inline const QString ValuePCName = QStringLiteral("PCName");
inline const QString DefaultWorkDrive = QStringLiteral("C:\\");

// The work drive alone from the store, as the disk check and the work-data preparations re-read it.
void ReadWorkDrive(const SettingsStore& settings, RunState& store);

// The work drive, your name and the PC name from the store, read in that order; the names default to empty.
void ReadStoredSettings(const SettingsStore& settings, RunState& store);
