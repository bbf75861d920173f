#include "core/memdisk/WorkFiles.h"

void WorkFiles::PrepareMemoryData() {}
void WorkFiles::PrepareDiskData() {}
void WorkFiles::RemoveWorkFiles() {}
