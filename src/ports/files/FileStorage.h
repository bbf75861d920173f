#pragma once

#include <QString>

// How the file system keeps a written file's data on the disk.
enum class StoredForm {
    Whole,       // every byte as written: reading and writing it moves the disk's own bytes
    Compressed,  // some of it compressed: its times measure the compressor, not the disk
    Unknown,     // the file system does not tell
};

// What a file system does with a work file's data beyond reading and writing it, by local path.
class FileStorage {
public:
    virtual ~FileStorage() = default;
    // Asks the file system to keep the empty file's data uncompressed; a file system without that
    // attribute keeps the file as it is, and that is no failure.
    virtual void KeepUncompressed(const QString& path) = 0;
    // How the file's data lies on the disk once written out; Unknown where that cannot be read.
    virtual StoredForm Stored(const QString& path) = 0;
};
