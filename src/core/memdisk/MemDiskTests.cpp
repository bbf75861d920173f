#include "core/memdisk/MemDiskTests.h"

void MemDiskTests::MemoryTest() {}
void MemDiskTests::WriteTest() {}
void MemDiskTests::ReadTest() {}
