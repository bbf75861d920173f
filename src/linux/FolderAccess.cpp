/*
 * Asks the kernel for write and search permission, since creating a file in a folder takes both.
 */
#include "linux/FolderAccess.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

bool CanCreateFilesIn(const QString& folder) {
    return faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}
