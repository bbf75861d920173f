#pragma once

#include "ports/machine/CopyThreads.h"

// Copies on std::thread, joined in turn; the processor time from the thread's own clock.
class StdCopyThreads : public CopyThreads {
public:
    void RunCopies(int copies, const std::function<void(int copy)>& work) override;
    std::int64_t ThreadCpuNs() const override;
};
