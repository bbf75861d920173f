#pragma once

#include "ports/machine/ProcessorSet.h"

// The affinity mask (of any size) and the processors' topology in sysfs.
class LinuxProcessorSet : public ProcessorSet {
public:
    ProcessorCounts Counts() const override;
};
