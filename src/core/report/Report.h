#pragma once

#include "core/RunState.h"
#include "ports/files/Desktop.h"
#include "ports/files/ReportFile.h"
#include "ports/files/WorkLocationPorts.h"
#include "ports/machine/MachinePorts.h"
#include "ports/ui/MessageBoxes.h"

#include <QString>

// The Report command: appends the results and the machine's facts to the report file as one block,
// then has the desktop open the file, or names the file when nothing could open it.
class Report {
public:
    Report(MessageBoxes& boxes, WorkLocationPorts location, MachinePorts machine, Desktop& desktop,
           ReportFile& reportFile, RunState& store)
        : boxes_(boxes),
          location_(location),
          machine_(machine),
          desktop_(desktop),
          reportFile_(reportFile),
          store_(store) {}
    // Returns whether the block was written; a failure is shown in a box.
    bool ReportClick();

private:
    void WriteBlockAndClose();
    void WriteBlock();
    void WriteTestRows();
    void Row(const QString& text);
    QString HddInfoText();

    MessageBoxes& boxes_;
    WorkLocationPorts location_;
    MachinePorts machine_;
    Desktop& desktop_;
    ReportFile& reportFile_;
    RunState& store_;
};
