#include "core/DiskCheck.h"

void DiskCheck(Platform&, ResultStore&) {}
