#pragma once

#include "core/ResultStore.h"
#include "platform/Platform.h"

// Before a run: the work location must be probed and have room for the disk tests, else StopCode 9.
void DiskCheck(Platform& platform, ResultStore& store);
