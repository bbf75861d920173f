#pragma once

#include "core/ResultStore.h"
#include "core/TestRows.h"
#include "ports/ui/Controls.h"

// The hints on the result labels and the total: the precise time behind the tenths, and the rate.
// `row` is one of TestRows.
void ShowPreciseHint(Controls& controls, const TestRow& row, const ResultStore& store);
void ShowTotalHint(Controls& controls, const ResultStore& store);
void ClearPreciseHints(Controls& controls);
