#pragma once

#include "platform/ProgressOutput.h"
#include "platform/qt/QtDesktop.h"

// The desktop seen from the command line: it stands beside the window program and shares its report file,
// data folder and manual; a file to open is named on the progress output instead of opened.
class ConsoleDesktop : public QtDesktop {
public:
    explicit ConsoleDesktop(ProgressOutput& console) : console_(console) {}
    QString ExecutablePath() const override;
    bool OpenFile(const QString& localPath) override;

private:
    ProgressOutput& console_;
};
