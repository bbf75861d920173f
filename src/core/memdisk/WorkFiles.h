#pragma once

#include "core/ResultStore.h"
#include "platform/Platform.h"

// The work data of a run: the memory streams and the files in the work location.
class WorkFiles {
public:
    WorkFiles(Platform& platform, ResultStore& store) : p_(platform), store_(store) {}
    void PrepareMemoryData();
    void PrepareDiskData();
    void RemoveWorkFiles();

private:
    Platform& p_;
    ResultStore& store_;
};
