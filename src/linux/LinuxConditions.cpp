/*
 * Gathers the conditions a run takes place under from /proc, /sys and the processor:
 * virtualisation, frequency policy, power source, mount and load counters. Reads of those trees go
 * through Exists, Read and Entries, which put `root_` before the path, while link resolution and
 * sysconf ask the running system directly. What cannot be read becomes -1 or an empty string, so
 * callers must keep unknown apart from zero. Sample returns running totals for times, swapping and
 * throttling, so activity over a period is the difference between two samples.
 */
#include "linux/LinuxConditions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

// The kinds the firmware names in its vendor or product string.
const std::pair<const char*, const char*> VirtualMachineKinds[] = {
    {"KVM", "KVM"},
    {"QEMU", "QEMU"},
    {"VMware", "VMware"},
    {"VirtualBox", "VirtualBox"},
    {"Microsoft Corporation Virtual Machine", "Hyper-V"},
    {"Xen", "Xen"},
    {"Parallels", "Parallels"},
    {"Bochs", "Bochs"},
    {"Amazon EC2", "Amazon EC2"},
    {"Google Compute Engine", "Google Compute Engine"},
};

// The kinds the hypervisor names in the processor's CPUID leaf 0x40000000.
const std::pair<const char*, const char*> HypervisorVendors[] = {
    {"KVMKVMKVM", "KVM"},           {"TCGTCGTCGTCG", "QEMU"}, {"Microsoft Hv", "Hyper-V"}, {"VMwareVMware", "VMware"},
    {"VBoxVBoxVBox", "VirtualBox"}, {"XenVMMXenVMM", "Xen"},  {"prl hyperv", "Parallels"}, {"bhyve bhyve", "bhyve"},
    {"ACRNACRNACRN", "ACRN"},       {"QNXQVMBSQG", "QNX"},    {"Linux KVM Hv", "KVM"},
};

// Files that container engines leave in the root of what they start, with the kind they stand for.
const std::pair<const char*, const char*> ContainerMarks[] = {
    {"/run/.containerenv", "podman"},
    {"/.dockerenv", "docker"},
};

// Options of the mount and of its super block together, each once, in the order first seen.
QString MergedOptions(const QString& mountOptions, const QString& superOptions) {
    QStringList merged;
    // "rw,relatime" and "rw,errors=remount-ro" give "rw,relatime,errors=remount-ro". Empty super
    // options leave a trailing comma, whose empty part is dropped here.
    for (const QString& option : (mountOptions + QLatin1Char(',') + superOptions).split(QLatin1Char(',')))
        if (!option.isEmpty() && !merged.contains(option)) merged << option;
    return merged.join(QLatin1Char(','));
}

// The path with its links resolved, as far as it exists: a link's mount is the one of what it points to.
QString Resolved(const QString& path) {
    QString existing = QDir::cleanPath(path);
    QString rest;
    // canonicalFilePath is empty for a path that does not exist, so trailing parts move to `rest`
    // until something exists. If only /data exists and links to /mnt/d, /data/new/run.bin splits
    // into /data and /new/run.bin and becomes /mnt/d/new/run.bin.
    while (!existing.isEmpty() && QFileInfo(existing).canonicalFilePath().isEmpty()) {
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        // A relative path with no existing part ends here, with no slash left to cut at.
        if (slash < 0) return QDir::cleanPath(path);
        rest = existing.mid(slash) + rest;
        existing = existing.left(slash);
    }
    // Nothing below the root exists, so there is no link to follow.
    if (existing.isEmpty()) return QDir::cleanPath(path);
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}

// Counts fields from 0 and takes a run of spaces as one separator, which the two spaces after
// "cpu" in /proc/stat need. A missing or non-numeric field gives -1.
std::int64_t Field(const QString& line, int index) {
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = false;
    const std::int64_t value = index < fields.size() ? fields[index].toLongLong(&ok) : 0;
    return ok ? value : -1;
}

// A value of /proc/vmstat by name; -1 where it is missing.
std::int64_t VmstatValue(const QString& vmstat, const QString& name) {
    // The space after the name keeps a longer name with the same beginning from matching.
    for (const QString& line : vmstat.split(QLatin1Char('\n')))
        if (line.startsWith(name + QLatin1Char(' '))) return Field(line, 1);
    return -1;
}

// The unit of the processor times in /proc: at 100 ticks a second, 250 ticks are 2.5 seconds.
double TicksPerSecond() { return static_cast<double>(::sysconf(_SC_CLK_TCK)); }

// Busy time of the first "cpu" line: everything but idle and iowait.
double BusySeconds(const QString& stat) {
    const QString line = stat.section(QLatin1Char('\n'), 0, 0);
    // The space tells the line for all processors together from those of single ones, such as
    // "cpu0".
    if (!line.startsWith(QStringLiteral("cpu "))) return -1;
    double ticks = 0;
    // Fields 4 and 5 are idle and iowait. The guest times in 9 and 10 are left out because the
    // kernel already includes them in user and nice, and adding them would count them twice.
    for (int field : {1, 2, 3, 6, 7, 8}) {
        const std::int64_t value = Field(line, field);
        if (value < 0) return -1;
        ticks += static_cast<double>(value);
    }
    return ticks / TicksPerSecond();
}

// utime and stime of /proc/self/stat, counted after the command name, which may hold spaces.
double OwnSeconds(const QString& stat) {
    // The last bracket is the one that counts, as the command name may itself hold a closing one.
    const qsizetype close = stat.lastIndexOf(QLatin1Char(')'));
    if (close < 0) return -1;
    // Skips the bracket and the space after it, so index 0 is the process state, the file's third
    // field. That puts utime, its 14th, at 11 and stime, its 15th, at 12.
    const QString rest = stat.mid(close + 2);
    const std::int64_t user = Field(rest, 11);
    const std::int64_t system = Field(rest, 12);
    if (user < 0 || system < 0) return -1;
    return static_cast<double>(user + system) / TicksPerSecond();
}

// Mount points in /proc/self/mountinfo escape spaces and other bytes as octal.
QString Unescaped(const QString& field) {
    QString text = field;
    static const QRegularExpression octal(QStringLiteral("\\\\([0-7]{3})"));
    QRegularExpressionMatch match;
    // Each round replaces a backslash and three digits with one character, so the text shrinks and
    // the loop ends: /mnt/my\040disk becomes "/mnt/my disk".
    while ((match = octal.match(text)).hasMatch())
        text.replace(match.capturedStart(), 4, QChar(match.captured(1).toInt(nullptr, 8)));
    return text;
}

}  // namespace

QString LinuxConditions::CpuidHypervisorVendor() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    constexpr unsigned HypervisorPresent = 1U << 31;
    // Leaf 1 reports a hypervisor in bit 31 of ecx. Without that bit the hypervisor leaf has no
    // defined meaning and is not read.
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0 || (ecx & HypervisorPresent) == 0) return QString();
    // The plain macro is needed: __get_cpuid checks the leaf against the highest basic one and
    // would turn 0x40000000 down.
    __cpuid(0x40000000, eax, ebx, ecx, edx);
    // Twelve bytes arrive in the order ebx, ecx, edx, and the thirteenth stays zero to end the
    // string. A shorter name ends at its first zero byte.
    char vendor[13] = {};
    std::memcpy(vendor, &ebx, 4);
    std::memcpy(vendor + 4, &ecx, 4);
    std::memcpy(vendor + 8, &edx, 4);
    return QString::fromLatin1(vendor).trimmed();
#else
    return QString();
#endif
}

bool LinuxConditions::Exists(const QString& path) const { return QFileInfo::exists(root_ + path); }

// A missing, unreadable or empty file gives the same empty string. Trimming removes the final
// newline, without which comparisons such as the one with "1" would fail.
QString LinuxConditions::Read(const QString& path) const {
    QFile file(root_ + path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

QStringList LinuxConditions::Entries(const QString& folder, const QString& pattern) const {
    return QDir(root_ + folder).entryList({pattern}, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

std::vector<QString> LinuxConditions::CpuFolders() const {
    // The pattern "cpu*" also finds folders such as cpufreq and cpuidle, which this expression
    // leaves out.
    static const QRegularExpression cpu(QStringLiteral("^cpu([0-9]+)$"));
    std::vector<std::pair<int, QString>> found;
    for (const QString& entry : Entries(QStringLiteral("/sys/devices/system/cpu"), QStringLiteral("cpu*"))) {
        const QRegularExpressionMatch match = cpu.match(entry);
        if (match.hasMatch())
            found.emplace_back(match.captured(1).toInt(), QStringLiteral("/sys/devices/system/cpu/") + entry);
    }
    // Sorts by number, since the listing by name puts cpu10 before cpu2.
    std::sort(found.begin(), found.end());
    std::vector<QString> folders;
    folders.reserve(found.size());
    for (const auto& [number, folder] : found) folders.push_back(folder);
    return folders;
}

QString LinuxConditions::KernelRelease() const { return Read(QStringLiteral("/proc/sys/kernel/osrelease")); }

// Tries the sources in turn and returns the first kind found: firmware strings, the CPUID vendor,
// the hypervisor's own file, and last the processor flag, which tells only that there is some
// hypervisor. "none" means the flags were read and lack it; an empty string means the question
// stays open.
QString LinuxConditions::VirtualMachine() const {
    const QString cpuinfo = Read(QStringLiteral("/proc/cpuinfo"));
    // Joined with a space so that one search can span both: vendor "Microsoft Corporation" with
    // product "Virtual Machine" matches the Hyper-V entry, while the vendor alone does not.
    const QString firmware = Read(QStringLiteral("/sys/class/dmi/id/sys_vendor")) + QLatin1Char(' ') +
                             Read(QStringLiteral("/sys/class/dmi/id/product_name"));
    for (const auto& [named, kind] : VirtualMachineKinds)
        if (firmware.contains(QLatin1String(named))) return QLatin1String(kind);
    const QString vendor = hypervisorVendor_();
    for (const auto& [named, kind] : HypervisorVendors)
        if (vendor == QLatin1String(named)) return QLatin1String(kind);
    QString hypervisor = Read(QStringLiteral("/sys/hypervisor/type"));
    if (!hypervisor.isEmpty()) return hypervisor;
    static const QRegularExpression flags(QStringLiteral("^flags\\s*:(.*)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = flags.match(cpuinfo);
    // Processors whose cpuinfo has no "flags" line, such as ARM ones, end here as unknown.
    if (!match.hasMatch()) return QString();
    return match.captured(1).split(QLatin1Char(' ')).contains(QStringLiteral("hypervisor"))
               ? QStringLiteral("virtual machine")
               : QStringLiteral("none");
}

QString LinuxConditions::Container() const {
    // systemd and the engines that follow its convention name themselves here
    QString named = Read(QStringLiteral("/run/systemd/container"));
    if (!named.isEmpty()) return named;
    for (const auto& [mark, kind] : ContainerMarks)
        if (Exists(QLatin1String(mark))) return QLatin1String(kind);
    return QStringLiteral("none");
}

std::vector<CpuPolicy> LinuxConditions::Policies() const {
    std::vector<CpuPolicy> policies;
    // Each processor gets an entry in number order, with empty strings where it has no such
    // cpufreq files.
    for (const QString& cpu : CpuFolders())
        policies.push_back({Read(cpu + QStringLiteral("/cpufreq/scaling_governor")),
                            Read(cpu + QStringLiteral("/cpufreq/energy_performance_preference")),
                            Read(cpu + QStringLiteral("/cpufreq/scaling_driver"))});
    return policies;
}

QString LinuxConditions::Boost() const {
    const QString boost = Read(QStringLiteral("/sys/devices/system/cpu/cpufreq/boost"));
    if (!boost.isEmpty()) return boost == QLatin1String("1") ? QStringLiteral("on") : QStringLiteral("off");
    const QString noTurbo = Read(QStringLiteral("/sys/devices/system/cpu/intel_pstate/no_turbo"));
    // This file has the opposite sense: 1 means that boost is switched off.
    if (!noTurbo.isEmpty()) return noTurbo == QLatin1String("1") ? QStringLiteral("off") : QStringLiteral("on");
    return QString();
}

double LinuxConditions::LoadAverage() const {
    bool ok = false;
    const double load = Read(QStringLiteral("/proc/loadavg")).section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    // 0 is a genuine load, so an unreadable one has to be -1.
    return ok ? load : -1;
}

QString LinuxConditions::PowerSource() const {
    const QString folder = QStringLiteral("/sys/class/power_supply/");
    bool mains = false;
    bool battery = false;
    // The first supply that decides the matter ends the search, in name order: an online adapter
    // gives "ac", a discharging battery "battery".
    for (const QString& supply : Entries(folder, QStringLiteral("*"))) {
        const QString type = Read(folder + supply + QStringLiteral("/type"));
        if (type == QLatin1String("Mains")) mains = true;
        if (type == QLatin1String("Mains") && Read(folder + supply + QStringLiteral("/online")) == QLatin1String("1"))
            return QStringLiteral("ac");
        if (type == QLatin1String("Battery")) battery = true;
        if (type == QLatin1String("Battery") &&
            Read(folder + supply + QStringLiteral("/status")) == QLatin1String("Discharging"))
            return QStringLiteral("battery");
    }
    // an adapter that is described but not online leaves the battery as the only source
    return mains && battery ? QStringLiteral("battery") : QString();
}

MountFacts LinuxConditions::Mount(const QString& path) const {
    MountFacts best;
    if (path.isEmpty()) return best;
    // Starts below any real length so that the first matching mount is taken.
    qsizetype bestLength = -1;
    const QString clean = Resolved(path);
    for (const QString& line : Read(QStringLiteral("/proc/self/mountinfo")).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char(' '));
        // A varying number of optional fields precedes the "-", so the type and super options are
        // counted from it, while the mount point (4) and its options (5) have fixed places.
        const qsizetype separator = fields.indexOf(QStringLiteral("-"));
        if (separator < 6 || separator + 1 >= fields.size()) continue;
        const QString point = Unescaped(fields[4]);
        // The added slash keeps /data2 from counting as under /data. The root needs its own test,
        // because adding a slash to it would give "//".
        const bool under = clean == point || point == QLatin1String("/") || clean.startsWith(point + QLatin1Char('/'));
        // The longest mount point wins: for /data/x, "/data" beats "/". At equal length the later
        // line replaces the earlier one, as a later mount on the same point covers what was there.
        if (!under || point.size() < bestLength) continue;
        bestLength = point.size();
        best.type = fields[separator + 1];
        const QString superOptions = separator + 3 < fields.size() ? fields[separator + 3] : QString();
        best.options = MergedOptions(fields[5], superOptions);
    }
    return best;
}

ConditionsSample LinuxConditions::Sample() const {
    ConditionsSample sample;
    sample.busySeconds = BusySeconds(Read(QStringLiteral("/proc/stat")));
    sample.ownSeconds = OwnSeconds(Read(QStringLiteral("/proc/self/stat")));
    // The smallest step the two times above can show: 0.01 seconds at 100 ticks a second.
    sample.timeResolution = 1 / TicksPerSecond();
    sample.processors = static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN));
    const QString vmstat = Read(QStringLiteral("/proc/vmstat"));
    const std::int64_t in = VmstatValue(vmstat, QStringLiteral("pswpin"));
    const std::int64_t out = VmstatValue(vmstat, QStringLiteral("pswpout"));
    // One missing counter makes the sum unknown, as half of it would pass for a true total.
    sample.swapPages = in < 0 || out < 0 ? -1 : in + out;
    bool throttleKnown = false;
    std::int64_t throttles = 0;
    for (const QString& cpu : CpuFolders()) {
        for (const char* counter :
             {"/thermal_throttle/core_throttle_count", "/thermal_throttle/package_throttle_count"}) {
            bool ok = false;
            const std::int64_t count = Read(cpu + QLatin1String(counter)).toLongLong(&ok);
            // One readable counter is enough to make the total known, which keeps "no throttling"
            // (0) apart from "not reported" (-1).
            throttleKnown = throttleKnown || ok;
            if (ok) throttles += count;
        }
        bool ok = false;
        const std::int64_t kHz = Read(cpu + QStringLiteral("/cpufreq/scaling_cur_freq")).toLongLong(&ok);
        // Processors without a readable frequency are skipped, so a position in this list need not
        // be the processor's number.
        if (ok) sample.currentKHz.push_back(kHz);
    }
    sample.throttleEvents = throttleKnown ? throttles : -1;
    return sample;
}
