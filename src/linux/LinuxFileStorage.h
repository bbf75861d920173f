#pragma once

#include "ports/files/FileStorage.h"

// The no-compression attribute through FS_IOC_GETFLAGS/FS_IOC_SETFLAGS and the file's extents through
// FIEMAP, which writes the file out first.
class LinuxFileStorage : public FileStorage {
public:
    void KeepUncompressed(const QString& path) override;
    StoredForm Stored(const QString& path) override;
};
