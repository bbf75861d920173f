/*
 * Finds the display adapter's name and the processor count by following registry keys on the two
 * Windows families, and asks the system facts on Linux. The registry's read and close calls name
 * no key, so each key is wrapped in a scope object that ends before the next one is opened. A key
 * that does not open ends or skips a search without an error, and the name found so far stands.
 */
#include "core/report/DisplayProbe.h"

#include "ports/PlatformError.h"

#include <QRegularExpression>

#include <cerrno>

namespace {

// A key held open for one scope; closed on every path that opened it.
class OpenedKey {
public:
    OpenedKey(MachineRegistry& registry, const QString& path) : registry_(registry), open_(registry.OpenKey(path)) {}
    ~OpenedKey() {
        if (open_) registry_.CloseKey();
    }
    // A copy would close the same key a second time.
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;
    explicit operator bool() const { return open_; }
    QString Read(const QString& name) { return registry_.ReadString(name); }

private:
    MachineRegistry& registry_;
    bool open_;
};

const QString DisplayClassKey = QStringLiteral("System\\CurrentControlSet\\Services\\Class\\Display\\");

QString WithoutPrefix(const QString& text, const QString& prefix) {
    return text.startsWith(prefix) ? text.mid(prefix.size()) : text;
}

}  // namespace

// Entry 0000 is read first, so its name remains when the key of the current configuration does not
// open.
void SearchDisplay9x(MachineRegistry& registry, QString& displayAdapterName) {
    QString key = DisplayClassKey + QStringLiteral("0000");
    if (OpenedKey display{registry, key}) displayAdapterName = display.Read(QStringLiteral("DriverDesc"));
    // When this key does not open, `key` still names entry 0000 and the last read repeats it.
    if (OpenedKey config{registry, QStringLiteral("System\\CurrentControlSet\\control\\IDConfigDB")})
        key = DisplayClassKey + config.Read(QStringLiteral("CurrentConfig"));
    if (OpenedKey display{registry, key}) displayAdapterName = display.Read(QStringLiteral("DriverDesc"));
}

void SearchDisplayNT(MachineRegistry& registry, QString& displayAdapterName) {
    QString service;
    {
        OpenedKey video{registry, QStringLiteral("HARDWARE\\DEVICEMAP\\VIDEO\\")};
        if (!video) return;
        service = WithoutPrefix(video.Read(QStringLiteral("\\Device\\Video0")), QStringLiteral("\\REGISTRY\\Machine\\"));
        // Cuts the device part off and keeps the trailing backslash:
        // "System\...\Services\abc\Device0" becomes "System\...\Services\abc\", ready for "Enum".
        const int device = service.indexOf(QStringLiteral("Device0"));
        if (device >= 0) service.truncate(device);
    }
    QString instance;
    {
        OpenedKey enumeration{registry, service + QStringLiteral("Enum")};
        if (!enumeration) return;
        instance = WithoutPrefix(enumeration.Read(QStringLiteral("0")), QStringLiteral("Root\\"));
    }
    if (OpenedKey device{registry, QStringLiteral("SYSTEM\\CONTROLSET001\\enum\\ROOT\\") + instance})
        displayAdapterName = device.Read(QStringLiteral("DeviceDesc"));
}

std::int32_t ProcessorCountNT(MachineRegistry& registry) {
    OpenedKey environment{registry,
                          QStringLiteral("\\SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment\\")};
    if (!environment) return 0;
    return DecimalToInt(environment.Read(QStringLiteral("NUMBER_OF_PROCESSORS")));
}

std::int32_t DecimalToInt(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    bool ok = false;
    // `ok` stays false for text the pattern rejects and turns false for a number beyond 32 bits,
    // so 2147483648 raises as well.
    const std::int32_t value = decimal.match(text).hasMatch() ? text.toInt(&ok, 10) : 0;
    if (!ok) throw PlatformError(EINVAL, QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

void ProbeDisplayAndProcessors(const OsVersionInfo& version, const SystemFacts& facts, MachineRegistry& registry,
                               QString& displayAdapterName, std::int32_t& processorCount) {
    // Set before the registry searches as the fallback, because they may return without touching
    // the name.
    displayAdapterName = facts.DisplayDevice();
    switch (version.PlatformId) {
    case PlatformIdWindows9x:
        processorCount = 1;
        SearchDisplay9x(registry, displayAdapterName);
        return;
    case PlatformIdWindowsNT:
        SearchDisplayNT(registry, displayAdapterName);
        processorCount = ProcessorCountNT(registry);
        return;
    case PlatformIdLinux: processorCount = facts.OnlineProcessorCount(); return;
    // An unknown platform leaves the caller's processor count as it was.
    default: return;
    }
}
