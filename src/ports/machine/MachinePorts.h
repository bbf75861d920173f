#pragma once

#include "ports/machine/ConditionsSource.h"
#include "ports/machine/CpuFacts.h"
#include "ports/machine/ProcessorFacts.h"
#include "ports/machine/ProcessorSet.h"
#include "ports/machine/SystemFacts.h"
#include "ports/machine/UserFacts.h"

// The machine's facts as the report, the history and the processor line tell them, and the conditions
// of a run.
struct MachinePorts {
    CpuFacts& cpu;
    ProcessorFacts& processor;
    SystemFacts& system;
    UserFacts& user;
    ProcessorSet& processors;
    ConditionsSource& conditions;
};
