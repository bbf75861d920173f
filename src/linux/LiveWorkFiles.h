#pragma once

#include <QByteArray>

// The work files that may exist at this moment, where a signal handler can reach them. A path is
// added before its file is created and dropped once the file is gone, so removing them needs
// nothing but unlink(2).
namespace LiveWorkFiles {

// False when every slot is taken; the file is then not covered.
bool Add(const QByteArray& path);
void Drop(const QByteArray& path);
// Unlinks every registered file; async-signal-safe. False when none was registered.
bool RemoveAllNow() noexcept;

}  // namespace LiveWorkFiles
