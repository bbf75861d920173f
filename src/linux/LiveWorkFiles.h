#pragma once

#include <QByteArray>

#include <sys/types.h>
#include <optional>

// The work files this run created and that may exist at this moment, where a signal handler can
// reach them. A file is known by its device and inode, never by its name alone: an entry that took
// its name since is left alone.
namespace LiveWorkFiles {

struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
};

// Holds a slot for path before its file is created; false when every slot is taken (the file is
// then not covered). Until Created, a signal removes only this user's regular file there, as the
// next run's sweep would.
bool Reserve(const QByteArray& path);
void Created(const QByteArray& path, Identity file);
// The file this run created at path, if any.
std::optional<Identity> Find(const QByteArray& path);
void Drop(const QByteArray& path);
// Unlinks every registered file still in place; async-signal-safe. False when none was registered.
bool RemoveAllNow() noexcept;

}  // namespace LiveWorkFiles
