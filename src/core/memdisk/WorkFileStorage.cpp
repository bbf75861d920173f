#include "core/memdisk/WorkFiles.h"

// A file system that compresses would keep the 100 MiB of a repeating pattern in a few MB and the disk
// tests would time its compressor: the attribute must be set while the file is still empty.
void WorkFiles::CreateUncompressed(const WorkFileName& file) {
    DiskFile::Records(location_.files, file).Close();
    location_.storage.KeepUncompressed(file.path);
}

StoredForm WorkFiles::Stored(const WorkFileName& file) { return location_.storage.Stored(file.path); }
