#pragma once

#include "core/RunState.h"
#include "core/TestCatalog.h"
#include "ports/ui/Controls.h"

// The hints on the result labels and the total: the precise time behind the tenths, and the rate.
void ShowPreciseHint(Controls& controls, const TestEntry& test, const RunState& store);
void ShowTotalHint(Controls& controls, const RunState& store);
// The run's warnings under the total's precise time; nothing where there are none.
void ShowWarningsHint(Controls& controls, const RunState& store, const QString& warnings);
void ClearPreciseHints(Controls& controls);
