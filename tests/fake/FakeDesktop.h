#pragma once

#include "fake/EventLog.h"
#include "platform/Desktop.h"

// Records files handed to the desktop instead of starting a viewer.
class FakeDesktop : public Desktop {
public:
    explicit FakeDesktop(EventLog& log) : log_(log) {}
    QString ExecutablePath() const override { return executablePath; }
    bool OpenFile(const QString& localPath) override {
        log_.Add(QStringLiteral("open %1").arg(localPath));
        return opens;
    }
    QString executablePath = QStringLiteral("/fake/bin/tavorn-lite");
    bool opens = true;  // false: no handler could be started

private:
    EventLog& log_;
};
