/*
 * Collects the processor's signature once, in the constructor, along one of two paths. When
 * libcpuid can read and identify the processor, FillFromCpuid copies its results and the
 * time-stamp counter flag is taken from the feature list. Otherwise the names are parsed from
 * /proc/cpuinfo and the caches from sysfs, and the counter is reported as absent. The two counter
 * and time readings are live and do not touch the stored signature.
 */
#include "linux/LinuxProcessorFacts.h"

#include "linux/MonotonicClock.h"

#include <libcpuid.h>

#include <QDir>
#include <QFile>

#include <x86intrin.h>
#include <algorithm>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ReadLine(const QString& path) { return QString::fromLatin1(ReadAll(path)).trimmed(); }

// "32K" or "1M" as KB.
int SizeInKB(const QString& text) {
    if (text.endsWith(QLatin1Char('K'))) return text.chopped(1).toInt();
    if (text.endsWith(QLatin1Char('M'))) return text.chopped(1).toInt() * 1024;
    // Without a suffix the number is taken as bytes: "32768" gives 32. Text that is no number
    // gives 0, which ReadSysfsCaches skips.
    return text.toInt() / 1024;
}

void FillFromCpuid(const cpu_raw_data_t& raw, const cpu_id_t& id, ProcessorSignature& signature) {
    signature.VendorName = QString::fromLatin1(id.vendor_str);
    signature.CPUName = QString::fromLatin1(id.brand_str).trimmed();
    // EAX of CPUID leaf 1 packs these fields in its low 14 bits: 0x906EA gives stepping 10, model
    // 14, family 6 and type 0. The extended model and family in the higher bits are not added in.
    const std::uint32_t eax = raw.basic_cpuid[1][0];
    signature.Stepping = static_cast<int>(eax & 0xF);
    signature.Model = static_cast<int>((eax >> 4) & 0xF);
    signature.Family = static_cast<int>((eax >> 8) & 0xF);
    signature.ProcessorType = static_cast<int>((eax >> 12) & 0x3);
    signature.L1CacheSupport = id.l1_data_cache > 0 && id.l1_instruction_cache > 0;
    // libcpuid marks a value it could not determine with -1; such values are stored as 0.
    signature.L1DataCache.Size = std::max(id.l1_data_cache, 0);
    signature.L1DataCache.LineSize = std::max(id.l1_data_cacheline, 0);
    signature.L1InstCache.Size = std::max(id.l1_instruction_cache, 0);
    signature.L1InstCache.LineSize = std::max(id.l1_instruction_cacheline, 0);
    signature.L2CacheSupport = id.l2_cache > 0;
    signature.L2Cache = {std::max(id.l2_cache, 0), std::max(id.l2_cacheline, 0), std::max(id.l2_assoc, 0)};
}

}  // namespace

QString CpuinfoField(const QByteArray& cpuinfo, const QByteArray& name) {
    for (const QByteArray& line : cpuinfo.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        // The whole name must match, so "model" does not pick up the "model name" line. The first
        // match wins, which is the first processor listed.
        if (colon > 0 && line.left(colon).trimmed() == name)
            return QString::fromLocal8Bit(line.mid(colon + 1).trimmed());
    }
    return QString();
}

void ReadSysfsCaches(const QString& cacheFolder, ProcessorSignature& signature) {
    const QDir folder(cacheFolder);
    for (const QString& index : folder.entryList({QStringLiteral("index*")}, QDir::Dirs)) {
        const QString base = folder.filePath(index) + QLatin1Char('/');
        const CacheInfo cache{SizeInKB(ReadLine(base + QStringLiteral("size"))),
                              ReadLine(base + QStringLiteral("coherency_line_size")).toInt(),
                              ReadLine(base + QStringLiteral("ways_of_associativity")).toInt()};
        // An entry whose size is missing or unreadable must not overwrite a cache already found.
        if (cache.Size <= 0) continue;
        const QString level = ReadLine(base + QStringLiteral("level"));
        const QString type = ReadLine(base + QStringLiteral("type"));
        if (level == QLatin1String("1") && type == QLatin1String("Data")) signature.L1DataCache = cache;
        if (level == QLatin1String("1") && type == QLatin1String("Instruction")) signature.L1InstCache = cache;
        // Level 2 is taken whatever its type, as it is usually "Unified"; level 1 needs the type
        // to tell data from instructions.
        if (level == QLatin1String("2")) signature.L2Cache = cache;
    }
    signature.L1CacheSupport = signature.L1DataCache.Size > 0 && signature.L1InstCache.Size > 0;
    signature.L2CacheSupport = signature.L2Cache.Size > 0;
}

LinuxProcessorFacts::LinuxProcessorFacts() {
    cpu_raw_data_t raw{};
    cpu_id_t id{};
    if (cpuid_present() && cpuid_get_raw_data(&raw) == 0 && cpu_identify(&raw, &id) == 0) {
        FillFromCpuid(raw, id, signature_);
        hasTimeStampCounter_ = id.flags[CPU_FEATURE_TSC] != 0;
        return;
    }
    // hasTimeStampCounter_ stays false from here on, so LinuxCpuFacts reports a clock of 0 instead
    // of reading the counter.
    const QByteArray cpuinfo = ReadAll(QStringLiteral("/proc/cpuinfo"));
    signature_.VendorName = CpuinfoField(cpuinfo, "vendor_id");
    signature_.CPUName = CpuinfoField(cpuinfo, "model name");
    // Marks the type as unknown, since 0 is a value CPUID itself can give.
    signature_.ProcessorType = -1;
    ReadSysfsCaches(QStringLiteral("/sys/devices/system/cpu/cpu0/cache"), signature_);
}

std::uint64_t LinuxProcessorFacts::ReadTimeStampCounter() { return __rdtsc(); }

std::int64_t LinuxProcessorFacts::MonotonicNs() { return MonotonicNowNs(); }
