#pragma once

#include "fake/EventLog.h"
#include "ports/PlatformError.h"
#include "ports/files/Desktop.h"

#include <cerrno>

// Records files handed to the desktop instead of starting a viewer; the program's folders are chosen
// by the test.
class FakeDesktop : public Desktop {
public:
    explicit FakeDesktop(EventLog& log) : log_(log) {}
    QString ExecutablePath() const override { return executablePath; }
    bool OpenFile(const QString& localPath) override {
        log_.Add(QStringLiteral("open %1").arg(localPath));
        return opens;
    }
    bool MayWriteBesideExecutable() const override { return besideWritable; }
    QString DataFolder() override {
        if (dataFolderError != 0) throw PlatformError::FromErrno(dataFolderError);
        return dataFolder;
    }
    QStringList ManualPaths() const override { return manualPaths; }

    QString executablePath = QStringLiteral("/fake/bin/tavorn-lite");
    bool opens = true;  // false: no handler could be started
    bool besideWritable = true;
    QString dataFolder = QStringLiteral("/fake/home/.local/share/TAVORN");
    int dataFolderError = 0;  // the folder cannot be created
    QStringList manualPaths{QStringLiteral("/fake/share/doc/tavorn-lite/manual.html")};

private:
    EventLog& log_;
};
