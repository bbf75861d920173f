/*
 * Counts processors in three ways: those this thread may run on, from its affinity mask; those
 * online, from sysconf; and the distinct cores, from sysfs. The online count also stands in for
 * the cores when sysfs shows no topology.
 */
#include "linux/LinuxProcessorSet.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <cerrno>

#include <sched.h>
#include <unistd.h>

namespace {

// The mask grows until the kernel's fits, so that no count of processors is too large.
int AffinityCount() {
    for (int size = 1024;; size *= 2) {
        cpu_set_t* set = CPU_ALLOC(static_cast<unsigned>(size));
        const std::size_t bytes = CPU_ALLOC_SIZE(static_cast<unsigned>(size));
        const int result = sched_getaffinity(0, bytes, set);
        const int count = result == 0 ? CPU_COUNT_S(bytes, set) : -1;
        CPU_FREE(set);
        if (result == 0) return count;
        // EINVAL means the mask is smaller than the kernel's, so the size doubles from 1024 up to
        // a last try at 2097152. Any other error ends the search with 1, the least a running
        // program can have.
        if (errno != EINVAL || size > (1 << 20)) return 1;
    }
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// Distinct package and core pairs among the processors online.
int PhysicalCores(int logical) {
    const QDir cpus(QStringLiteral("/sys/devices/system/cpu"));
    QSet<QByteArray> cores;
    // The digit in the pattern keeps out folders such as cpufreq and cpuidle.
    for (const QString& cpu : cpus.entryList({QStringLiteral("cpu[0-9]*")}, QDir::Dirs)) {
        const QString topology = cpus.filePath(cpu) + QStringLiteral("/topology/");
        const QByteArray core = Read(topology + QStringLiteral("core_id"));
        // Core ids repeat between packages, so "0:3" and "1:3" are two cores, while hardware
        // threads of one core share a pair and count once.
        if (!core.isEmpty()) cores.insert(Read(topology + QStringLiteral("physical_package_id")) + ':' + core);
    }
    return cores.isEmpty() ? logical : static_cast<int>(cores.size());
}

}  // namespace

ProcessorCounts LinuxProcessorSet::Counts() const {
    const int logical = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    return {.usable = AffinityCount(), .logical = logical, .physicalCores = PhysicalCores(logical)};
}
