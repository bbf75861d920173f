#pragma once

#include "core/history/RunStore.h"

// Where the runs a store refused are kept, whole, for the user to mend and import again: never retried, never
// lost. Keep raises PlatformError when they cannot be written.
class RunsSetAside {
public:
    virtual ~RunsSetAside() = default;
    virtual QString Name() const = 0;
    virtual void Keep(const QList<RefusedRun>& runs) = 0;
};

// Keeps the runs `added` refused aside and adds to its notes what was refused, why and where it went.
void SetAsideRefused(RunsSetAside& aside, AddedRuns& added);
