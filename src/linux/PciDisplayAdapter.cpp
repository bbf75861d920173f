#include "linux/PciDisplayAdapter.h"

extern "C" {
#include <pci/pci.h>
}

#include <QFile>

#include <csetjmp>

namespace {

constexpr unsigned DisplayControllerClass = 0x03;

// libpci's own error handler ends the process; ours returns to the scan with "not found".
thread_local std::jmp_buf* scanFailed = nullptr;

// The GNU spelling: libpci's handler type carries noreturn, which clang matches only when spelled so.
__attribute__((noreturn)) void AbandonScan(char*, ...) { std::longjmp(*scanFailed, 1); }
void IgnoreWarning(char*, ...) {}

bool LowerAddress(const pci_dev* a, const pci_dev* b) {
    if (a->domain != b->domain) return a->domain < b->domain;
    if (a->bus != b->bus) return a->bus < b->bus;
    if (a->dev != b->dev) return a->dev < b->dev;
    return a->func < b->func;
}

// Holds no objects with destructors: a failing libpci call jumps out of it. The bus is listed in no
// promised order, so the adapter at the lowest address is taken, the same on every start.
bool FindDisplayAdapter(pci_access* access, char* name, int size) {
    pci_init(access);
    pci_scan_bus(access);
    pci_dev* first = nullptr;
    for (pci_dev* device = access->devices; device != nullptr; device = device->next) {
        pci_fill_info(device, PCI_FILL_IDENT | PCI_FILL_CLASS);
        if ((device->device_class >> 8) != DisplayControllerClass) continue;
        if (first == nullptr || LowerAddress(device, first)) first = device;
    }
    if (first == nullptr) return false;
    pci_lookup_name(access, name, size, PCI_LOOKUP_VENDOR | PCI_LOOKUP_DEVICE, first->vendor_id, first->device_id);
    return true;
}

QString DisplayAdapterName(const QByteArray& dumpFile) {
    char name[256] = "";
    pci_access* access = pci_alloc();
    access->error = AbandonScan;
    access->warning = IgnoreWarning;
    if (!dumpFile.isEmpty()) {
        access->method = PCI_ACCESS_DUMP;
        pci_set_param(access, const_cast<char*>("dump.name"), const_cast<char*>(dumpFile.constData()));
    }
    std::jmp_buf failure;
    scanFailed = &failure;
    volatile bool found = false;
    if (setjmp(failure) == 0) found = FindDisplayAdapter(access, name, sizeof name);
    scanFailed = nullptr;
    pci_cleanup(access);
    return found ? QString::fromLocal8Bit(name) : QStringLiteral("?");
}

}  // namespace

QString PciDisplayAdapterName() { return DisplayAdapterName(QByteArray()); }

QString PciDisplayAdapterNameFromDump(const QString& dumpFile) {
    return DisplayAdapterName(QFile::encodeName(dumpFile));
}
