#pragma once

#include "ports/files/Desktop.h"
#include "ports/ui/ProgressOutput.h"

// The desktop seen from the command line: it stands beside the window program and shares its report file,
// data folder and manual; a file to open is named on the progress output instead of opened.
class ConsoleDesktop : public Desktop {
public:
    ConsoleDesktop(Desktop& windowProgram, ProgressOutput& console)
        : windowProgram_(windowProgram), console_(console) {}
    QString ExecutablePath() const override;
    bool OpenFile(const QString& localPath) override;
    bool MayWriteBesideExecutable() const override { return windowProgram_.MayWriteBesideExecutable(); }
    QString DataFolder() override { return windowProgram_.DataFolder(); }
    QStringList ManualPaths() const override { return windowProgram_.ManualPaths(); }

private:
    Desktop& windowProgram_;
    ProgressOutput& console_;
};
