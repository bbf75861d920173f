#pragma once

#include "fake/EventLog.h"
#include "ports/PlatformError.h"
#include "ports/files/ReportFile.h"

#include <QMap>

#include <cerrno>

// Files kept in memory by path. A test can make the open fail, or a write after a number of
// successful ones; opens and closes are logged.
class FakeReportFile : public ReportFile {
public:
    explicit FakeReportFile(EventLog& log) : log_(log) {}
    void Open(const QString& path) override {
        log_.Add(QStringLiteral("file open %1").arg(path));
        if (openError != 0) throw PlatformError::FromErrno(openError);
        path_ = path;
        files[path];
    }
    void Write(const QByteArray& bytes) override {
        if (path_.isEmpty()) throw PlatformError(EBADF, QStringLiteral("file not open"));
        if (writesBeforeFailure == 0) throw PlatformError::FromErrno(ENOSPC);
        if (writesBeforeFailure > 0) --writesBeforeFailure;
        files[path_] += bytes;
    }
    void Close() override {
        log_.Add(QStringLiteral("file close"));
        path_.clear();
    }
    bool IsOpen() const { return !path_.isEmpty(); }

    QMap<QString, QByteArray> files;
    int openError = 0;
    int writesBeforeFailure = -1;  // -1: never fails

private:
    EventLog& log_;
    QString path_;
};
