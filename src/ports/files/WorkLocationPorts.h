#pragma once

#include "ports/files/Drives.h"
#include "ports/files/FileStorage.h"
#include "ports/files/SettingsStore.h"
#include "ports/files/WorkFileSystem.h"

// Where the disk tests work: the stored settings that name the work drive, the drive map that turns it
// into a directory, and the file system there with what it does to the files' data.
struct WorkLocationPorts {
    SettingsStore& settings;
    Drives& drives;
    WorkFileSystem& files;
    FileStorage& storage;
};
