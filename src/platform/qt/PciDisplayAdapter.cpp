#include "platform/qt/PciDisplayAdapter.h"

extern "C" {
#include <pci/pci.h>
}

#include <csetjmp>

namespace {

constexpr unsigned DisplayControllerClass = 0x03;

// libpci's own error handler ends the process; ours returns to the scan with "not found".
thread_local std::jmp_buf* scanFailed = nullptr;

[[noreturn]] void AbandonScan(char*, ...) { std::longjmp(*scanFailed, 1); }
void IgnoreWarning(char*, ...) {}

// Holds no objects with destructors: a failing libpci call jumps out of it.
bool FindDisplayAdapter(pci_access* access, char* name, int size) {
    pci_init(access);
    pci_scan_bus(access);
    for (pci_dev* device = access->devices; device != nullptr; device = device->next) {
        pci_fill_info(device, PCI_FILL_IDENT | PCI_FILL_CLASS);
        if ((device->device_class >> 8) != DisplayControllerClass) continue;
        pci_lookup_name(access, name, size, PCI_LOOKUP_VENDOR | PCI_LOOKUP_DEVICE, device->vendor_id,
                        device->device_id);
        return true;
    }
    return false;
}

}  // namespace

QString PciDisplayAdapterName() {
    char name[256] = "";
    pci_access* access = pci_alloc();
    access->error = AbandonScan;
    access->warning = IgnoreWarning;
    std::jmp_buf failure;
    scanFailed = &failure;
    volatile bool found = false;
    if (setjmp(failure) == 0) found = FindDisplayAdapter(access, name, sizeof name);
    scanFailed = nullptr;
    pci_cleanup(access);
    return found ? QString::fromLocal8Bit(name) : QStringLiteral("?");
}
