#pragma once

#include <QString>
#include <QStringList>

// Where the program lives and keeps its files, and handing a file to the desktop's default handler.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual QString ExecutablePath() const = 0;
    // False when no handler could be started.
    virtual bool OpenFile(const QString& localPath) = 0;
    // Whether files may go beside the executable: its folder is writable and is not the system
    // folder the program was installed to (a build or portable folder).
    virtual bool MayWriteBesideExecutable() const = 0;
    // The user's data folder of the program, created when missing; PlatformError when it cannot be.
    virtual QString DataFolder() = 0;
    // Where the user manual may lie, first choice first (an installed copy, the source tree's copy).
    virtual QStringList ManualPaths() const = 0;
};
