#pragma once

#include "fake/EventLog.h"
#include "fake/FakeClock.h"
#include "ports/files/WorkFileSystem.h"

#include <QByteArray>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

// Work files kept in memory: sizes, the first bytes of each file, and what the page cache would
// hold. Opens, closes, flushes and removals are logged as "file ..." lines; block transfers are
// only counted. A test can make the file system refuse O_DIRECT, fill up, or be read-only, and can
// let each transfer take time on the fake clock. The work location's lock is logged as "lock ..."
// lines and is no file of the map.
class FakeWorkFileSystem : public WorkFileSystem {
public:
    static constexpr std::int64_t KeptBytes = 256 * 1024;  // content kept per file

    struct File {
        QByteArray head;  // the first KeptBytes of the content; the rest reads as zeros
        std::int64_t size = 0;
        std::int64_t cached = 0;  // bytes of the file in the page cache
        std::int64_t dirty = 0;   // of which not yet written to the disk
        int writes = 0;
        int reads = 0;
    };

    FakeWorkFileSystem(EventLog& log, FakeClock& clock) : log_(log), clock_(clock) {}

    Handle Open(const QString& path, FileMode mode) override;
    void Write(Handle file, const void* data, std::size_t size) override;
    std::size_t Read(Handle file, void* data, std::size_t size) override;
    std::int64_t Size(Handle file) override;
    void Flush(Handle file) override;
    void DropCache(Handle file) override;
    void Close(Handle file) override;
    bool Exists(const QString& path) const override { return files.count(path) > 0; }
    bool Remove(const QString& path) override;
    bool RemoveLeftover(const QString& path) override { return !foreign.count(path) && Remove(path); }
    bool Lock(const QString& path) override;
    void Unlock() override;
    std::vector<DirectoryFile> OwnFiles(const QString& directory) const override;

    std::map<QString, File> files;
    std::vector<std::pair<QString, File>> removed;   // every removed file as it was, in order
    bool refuseDirect = false;                       // Direct opens fail with EINVAL
    bool refuseDirectWrites = false;                 // Direct opens succeed, their writes fail with EINVAL
    bool keepsDirectPages = false;                   // Direct writes stay in the page cache, clean
    bool readOnly = false;                           // every open that may write fails with EROFS
    std::int64_t freeBytes = std::int64_t{1} << 50;  // a write beyond this fails with ENOSPC
    int msPerBlockWrite = 0;                         // fake time of each write of 65,536 bytes
    int msPerBlockRead = 0;                          // and of each read
    int msPerFlush = 0;
    QString failCloseOf;           // closing a file whose path ends so fails with EIO
    QString failRemoveOf;          // the next removal of a file whose path ends so fails with EBUSY
    std::set<QString> foreign;     // files of another user, or no regular files
    bool lockedElsewhere = false;  // another process holds the lock
    QString lock;                  // the lock file this process holds
    int openFiles() const { return static_cast<int>(open_.size()); }

private:
    struct OpenFile {
        QString path;
        FileMode mode;
        std::int64_t position = 0;
    };
    OpenFile& Get(Handle file);

    EventLog& log_;
    FakeClock& clock_;
    std::map<Handle, OpenFile> open_;
    Handle next_ = 3;
};
