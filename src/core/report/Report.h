#pragma once

#include "core/ResultStore.h"
#include "platform/Platform.h"

// The Report command: appends the results and the machine's facts to the report file.
class Report {
public:
    Report(Platform& platform, ResultStore& store) : p_(platform), store_(store) {}
    void BRepClick();

private:
    Platform& p_;
    ResultStore& store_;
};
