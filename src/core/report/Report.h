#pragma once

#include "core/ResultStore.h"
#include "ports/Platform.h"

#include <QString>

#include <cstdint>

// The Report command: appends the results and the machine's facts to the report file as one block,
// then has the desktop open the file.
class Report {
public:
    Report(Platform& platform, ResultStore& store) : p_(platform), store_(store) {}
    void BRepClick();

    // The system probes; their outputs stay until the next Report.
    void BuildOSText();
    void ProbeDisplayAndProcessors();

    QString OSName;
    std::int32_t OSBuild = 0;
    QString OSText;
    QString DisplayAdapterName;

private:
    void WriteBlockAndClose();
    void WriteBlock();
    void WriteTestRows();
    void Row(const QString& text);
    QString HddInfoText();

    Platform& p_;
    ResultStore& store_;
};
