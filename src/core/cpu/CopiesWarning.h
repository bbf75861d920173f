#pragma once

#include "core/cpu/CopyTimings.h"

#include <QString>

// Copies whose work began more than this share of the timed part apart did not all run at once.
inline constexpr double LateStartShare = 0.02;
// A copy that held a processor for less than this share of its running time was kept waiting by others.
inline constexpr double LeastRunningShare = 0.90;

// Why the copies' figure cannot be trusted as a measure of all processors at once; empty when it can.
QString CopiesWarning(const CopyTimings& timings);
