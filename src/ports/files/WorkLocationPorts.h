#pragma once

#include "ports/files/Drives.h"
#include "ports/files/SettingsStore.h"
#include "ports/files/WorkFileSystem.h"

// Where the disk tests work: the stored settings that name the work drive, the drive map that turns it
// into a directory, and the file system there.
struct WorkLocationPorts {
    SettingsStore& settings;
    Drives& drives;
    WorkFileSystem& files;
};
