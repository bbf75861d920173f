#pragma once

#include "ports/machine/ProcessorSet.h"

// Processor counts set by the test.
class FakeProcessorSet : public ProcessorSet {
public:
    ProcessorCounts Counts() const override { return counts; }
    ProcessorCounts counts{.usable = 4, .logical = 8, .physicalCores = 4};
};
