#pragma once

#include "platform/Desktop.h"
#include "platform/ProgressOutput.h"

// The desktop seen from the command line: it stands beside the window program and shares its report file
// and help file; a file to open is named on the progress output instead of opened.
class ConsoleDesktop : public Desktop {
public:
    explicit ConsoleDesktop(ProgressOutput& console) : console_(console) {}
    QString ExecutablePath() const override;
    bool OpenFile(const QString& localPath) override;

private:
    ProgressOutput& console_;
};
