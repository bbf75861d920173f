#pragma once

#include "ports/machine/ProcessorFacts.h"

// Time-stamp-counter increments during one second of busy waiting on the monotonic clock, in MHz;
// 0 without a counter.
double MeasureClockOneSecond(ProcessorFacts& processor);
