/*
 * Finds the processor's name once, at construction, and measures its clock on request by counting
 * time-stamp ticks over a timed sleep. The constructor also decides whether that measurement is
 * possible: only a successful CPUID query can set hasTimeStampCounter_.
 */
#include "platform/qt/LinuxCpuFacts.h"

#include <libcpuid.h>

#include <QFile>

#include <ctime>
#include <x86intrin.h>

namespace {

QString NameFromProcCpuinfo() {
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("?");
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        // A line such as "model name : X" is split at its first colon and trimmed on both sides,
        // giving "X"; the first match wins.
        if (colon > 0 && line.left(colon).trimmed() == "model name")
            return QString::fromLocal8Bit(line.mid(colon + 1).trimmed());
    }
    return QStringLiteral("?");
}

std::int64_t NowMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace

LinuxCpuFacts::LinuxCpuFacts(Clock& clock) : clock_(clock) {
    cpu_raw_data_t raw{};
    cpu_id_t id{};
    if (cpuid_present() && cpuid_get_raw_data(&raw) == 0 && cpu_identify(&raw, &id) == 0) {
        name_ = QString::fromLatin1(id.brand_str).trimmed();
        hasTimeStampCounter_ = id.flags[CPU_FEATURE_TSC] != 0;
    } else {
        // The flag stays false on this path, so MeasureClockMHz returns 0.0 without sleeping.
        name_ = NameFromProcCpuinfo();
    }
}

double LinuxCpuFacts::MeasureClockMHz() {
    if (!hasTimeStampCounter_) return 0.0;
    clock_.SleepMs(55);
    const std::int64_t firstTime = NowMicroseconds();
    const unsigned long long firstCount = __rdtsc();
    clock_.SleepMs(750);
    const std::int64_t secondTime = NowMicroseconds();
    const unsigned long long secondCount = __rdtsc();
    // Ticks per microsecond are MHz: 2,250,000,000 ticks in 750,000 µs give 3000. Dividing by the
    // measured time, not the nominal 750 ms, keeps a late wake-up from distorting the result.
    return static_cast<double>(secondCount - firstCount) / static_cast<double>(secondTime - firstTime);
}
