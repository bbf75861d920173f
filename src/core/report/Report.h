#pragma once

#include "core/ResultStore.h"
#include "ports/Platform.h"

#include <QString>

// The Report command: appends the results and the machine's facts to the report file as one block,
// then has the desktop open the file.
class Report {
public:
    Report(Platform& platform, ResultStore& store) : p_(platform), store_(store) {}
    void BRepClick();

private:
    void WriteBlockAndClose();
    void WriteBlock();
    void WriteTestRows();
    void Row(const QString& text);
    QString HddInfoText();

    Platform& p_;
    ResultStore& store_;
};
