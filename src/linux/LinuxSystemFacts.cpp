/*
 * Collects the machine's facts from /proc/meminfo, the kernel release, the screen and the PCI bus.
 * The constructor reads version, memory, screen and adapter once into members, and their getters
 * keep returning those first readings; the processor count and the time are asked for again at
 * each call. The two parsers work only on the text passed to them.
 */
#include "linux/LinuxSystemFacts.h"

#include "linux/DrmScreen.h"
#include "linux/PciDisplayAdapter.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSysInfo>

#include <unistd.h>

namespace {

MemoryFacts ReadMemInfo() {
    QFile file(QStringLiteral("/proc/meminfo"));
    // A file that cannot be opened gives an empty record, not an error.
    return file.open(QIODevice::ReadOnly) ? ParseMemInfo(file.readAll()) : MemoryFacts{};
}

// Without a display connection (no GUI, or the offscreen platform's screen of its own making) the kernel's
// connectors tell the screen.
ScreenFacts PrimaryScreen() {
    // The cast gives null both for a missing application object and for one without a GUI, so
    // platformName is asked only when a QGuiApplication exists.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr ||
        QGuiApplication::platformName() == QLatin1String("offscreen"))
        return DrmScreen();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return DrmScreen();
    return {screen->size().width(), screen->size().height(), screen->depth()};
}

}  // namespace

OsVersionInfo LinuxVersionRecord(const QString& kernelRelease, const QString& distribution) {
    // The third number may be missing: "6.8-rc1" gives 6 and 8, and the empty third capture
    // becomes build 0.
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?"));
    OsVersionInfo version;
    version.distribution = distribution;
    const QRegularExpressionMatch match = numbers.match(kernelRelease);
    if (!match.hasMatch()) return version;
    version.MajorVersion = match.captured(1).toUInt();
    version.MinorVersion = match.captured(2).toUInt();
    version.BuildNumber = match.captured(3).toUInt();
    return version;
}

MemoryFacts ParseMemInfo(const QByteArray& meminfo) {
    std::int64_t total = 0;
    // -1 means the line was not seen, so a genuine MemAvailable of 0 is still reported and not
    // replaced by MemFree.
    std::int64_t available = -1;
    std::int64_t free = 0;
    for (const QByteArray& line : meminfo.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2) continue;
        // "MemTotal:    2048 kB" splits into three fields and gives 2048 * 1024 = 2097152;
        // value(2) yields an empty array where a line has no unit.
        const std::int64_t bytes = fields[1].toLongLong() * (fields.value(2) == "kB" ? 1024 : 1);
        if (fields[0] == "MemTotal:") total = bytes;
        if (fields[0] == "MemAvailable:") available = bytes;
        if (fields[0] == "MemFree:") free = bytes;
    }
    return {total, available >= 0 ? available : free};
}

LinuxSystemFacts::LinuxSystemFacts()
    : version_(LinuxVersionRecord(QSysInfo::kernelVersion(), QSysInfo::prettyProductName())),
      memory_(ReadMemInfo()),
      screen_(PrimaryScreen()),
      displayDevice_(PciDisplayAdapterName()) {}

int LinuxSystemFacts::OnlineProcessorCount() const { return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)); }

QDateTime LinuxSystemFacts::LocalNow() const { return QDateTime::currentDateTime(); }
