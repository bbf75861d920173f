#pragma once

#include "core/ResultStore.h"
#include "core/TestCatalog.h"
#include "ports/ui/Controls.h"

// The hints on the result labels and the total: the precise time behind the tenths, and the rate.
void ShowPreciseHint(Controls& controls, const TestEntry& test, const ResultStore& store);
void ShowTotalHint(Controls& controls, const ResultStore& store);
void ClearPreciseHints(Controls& controls);
