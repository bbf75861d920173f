#pragma once

// How many processors this process may run on and how many the machine has.
struct ProcessorCounts {
    int usable = 0;   // logical processors in the process's affinity mask
    int logical = 0;  // logical processors online
    int physicalCores = 0;
};

class ProcessorSet {
public:
    virtual ~ProcessorSet() = default;
    virtual ProcessorCounts Counts() const = 0;
};
