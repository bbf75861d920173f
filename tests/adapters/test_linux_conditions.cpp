/*
 * Checks how the running conditions of a machine are read from /proc and /sys: kernel, virtual
 * machine, container, processor policies, load, power, mounts and counters. Most tests write a set
 * of recorded files under a temporary root and point LinuxConditions at it, so the expected values
 * do not depend on the machine that runs them. The laptop recording supplies nearly every fact and
 * the bare guest hardly any; other tests add or replace single files in one of the two. The last
 * test reads the real system and so checks only loose bounds.
 */
#include "linux/LinuxConditions.h"

#include <QtTest>

#include <unistd.h>

namespace {

using Files = QMap<QString, QString>;

// Recorded /proc and /sys files under a temporary root.
struct RecordedRoot {
    // The conditions read their files from this folder, so the root must stay alive as long as the
    // object made from it is in use.
    QTemporaryDir dir;
    explicit RecordedRoot(const Files& files) {
        for (auto it = files.begin(); it != files.end(); ++it) {
            // The keys are absolute paths that begin with a slash, so they are simply appended to
            // the root.
            const QString path = dir.path() + it.key();
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            if (file.open(QIODevice::WriteOnly)) file.write(it.value().toUtf8());
        }
    }
    // the processor's own hypervisor leaf is the machine's, not the recording's
    LinuxConditions Conditions(const QString& vendor = QString()) const {
        // The vendor is captured by value, since the function is called after this method has
        // returned.
        return LinuxConditions(dir.path(), [vendor] { return vendor; });
    }
};

const QString Cpu = QStringLiteral("/sys/devices/system/cpu/");
const QString Supplies = QStringLiteral("/sys/class/power_supply/");

// A laptop with intel_pstate on battery, as its files read.
Files Laptop() {
    // The three processors differ on purpose. As text cpu10 sorts before cpu2, which shows whether
    // the reader orders by number, and cpu2 has no scaling_cur_freq, so three policies go with two
    // current clocks. The process name in /proc/self/stat holds a space, and one mount point holds
    // a space written as the octal escape \040.
    return {
        {"/proc/sys/kernel/osrelease", "6.1.0-28-amd64\n"},
        {"/proc/cpuinfo", "processor\t: 0\nflags\t\t: fpu vme de pse tsc msr\n"},
        {Cpu + "cpu0/cpufreq/scaling_governor", "powersave\n"},
        {Cpu + "cpu0/cpufreq/energy_performance_preference", "balance_performance\n"},
        {Cpu + "cpu0/cpufreq/scaling_driver", "intel_pstate\n"},
        {Cpu + "cpu0/cpufreq/scaling_cur_freq", "3400000\n"},
        {Cpu + "cpu0/thermal_throttle/core_throttle_count", "3\n"},
        {Cpu + "cpu0/thermal_throttle/package_throttle_count", "1\n"},
        {Cpu + "cpu10/cpufreq/scaling_governor", "performance\n"},
        {Cpu + "cpu10/cpufreq/energy_performance_preference", "performance\n"},
        {Cpu + "cpu10/cpufreq/scaling_driver", "intel_pstate\n"},
        {Cpu + "cpu10/cpufreq/scaling_cur_freq", "800000\n"},
        {Cpu + "cpu2/cpufreq/scaling_governor", "powersave\n"},
        {Cpu + "cpu2/cpufreq/energy_performance_preference", "power\n"},
        {Cpu + "cpu2/cpufreq/scaling_driver", "intel_pstate\n"},
        {Cpu + "intel_pstate/no_turbo", "1\n"},
        {"/proc/loadavg", "1.52 0.98 0.40 2/612 31179\n"},
        {Supplies + "AC/type", "Mains\n"},
        {Supplies + "AC/online", "0\n"},
        {Supplies + "BAT0/type", "Battery\n"},
        {Supplies + "BAT0/status", "Discharging\n"},
        {"/proc/stat",
         "cpu  1664005 7 259422 326245 12201 3 1868 11510 0 0\ncpu0 823548 0 125376 181409 1186 0 332 5785 0 0\n"},
        {"/proc/self/stat",
         "31179 (tavorn lite) R 31175 31175 9916 0 -1 4194304 97 0 0 0 250 50 0 0 20 0 1 0 1140318\n"},
        {"/proc/vmstat", "nr_free_pages 2875\npswpin 120\npswpout 30\npgpgin 1\n"},
        {"/proc/self/mountinfo",
         "22 28 0:21 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
         "40 22 0:35 / /home rw,noatime shared:2 - btrfs /dev/sda2 rw,compress=zstd:1,space_cache=v2\n"
         "41 22 0:36 / /home/u/my\\040disk rw - xfs /dev/sdb1 rw,attr2\n"},
    };
}

// A virtual machine that gives next to nothing: no cpufreq, no power supplies, no firmware names.
Files BareGuest() {
    // The topology file shows that cpu0 exists although it has no cpufreq folder, so it still
    // counts as one policy with empty fields. The hypervisor flag is the one sign of a virtual
    // machine.
    return {
        {"/proc/cpuinfo", "processor\t: 0\nflags\t\t: fpu vme hypervisor lahf_lm\n"},
        {Cpu + "cpu0/topology/core_id", "0\n"},
        {"/proc/stat", "cpu  10 0 10 10 0 0 0 0 0 0\n"},
    };
}

}  // namespace

class LinuxConditionsTest : public QObject {
    Q_OBJECT

private slots:
    void factsOfALaptop() {
        const RecordedRoot root(Laptop());
        const LinuxConditions conditions = root.Conditions();
        QCOMPARE(conditions.KernelRelease(), QStringLiteral("6.1.0-28-amd64"));
        QCOMPARE(conditions.VirtualMachine(), QStringLiteral("none"));
        const std::vector<CpuPolicy> policies = conditions.Policies();
        QCOMPARE(policies.size(), std::size_t(3));
        // in processor order, cpu10 after cpu2
        QCOMPARE(policies[0].governor, QStringLiteral("powersave"));
        QCOMPARE(policies[1].energyPreference, QStringLiteral("power"));
        QCOMPARE(policies[2].governor, QStringLiteral("performance"));
        QCOMPARE(policies[2].driver, QStringLiteral("intel_pstate"));
        // The recording has no_turbo at 1, so the sense is reversed: a set flag means that boost
        // is off.
        QCOMPARE(conditions.Boost(), QStringLiteral("off"));
        QCOMPARE(conditions.LoadAverage(), 1.52);
        // The mains supply is listed but has online at 0, and the battery is discharging.
        QCOMPARE(conditions.PowerSource(), QStringLiteral("battery"));
        const ConditionsSample sample = conditions.Sample();
        const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
        // The sum takes user, nice, system, irq, softirq and steal from the "cpu" line and leaves
        // out idle (326245) and iowait (12201). That makes 1936815 ticks, or 19368.15 seconds at
        // 100 ticks a second. The tick rate is asked of the system because the code under test has
        // to divide by it too.
        QCOMPARE(sample.busySeconds, (1664005 + 7 + 259422 + 3 + 1868 + 11510) / tick);
        // User time 250 and system time 50 make 300 ticks. Splitting the line at every space would
        // count "(tavorn lite)" as two fields and pick up 0 and 250 instead.
        QCOMPARE(sample.ownSeconds, 300 / tick);  // the name's space does not shift the fields
        // 120 pages swapped in and 30 swapped out.
        QCOMPARE(sample.swapPages, std::int64_t(150));
        // Three core events and one package event, both from cpu0, the only processor with a
        // throttle folder.
        QCOMPARE(sample.throttleEvents, std::int64_t(4));
        QCOMPARE(sample.currentKHz, (std::vector<std::int64_t>{3400000, 800000}));
    }

    void workLocationsMount_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("options");
        // The mount's own options come first and the file system's follow, with repeats dropped:
        // "rw,relatime" and "rw,errors=remount-ro" give a single "rw".
        QTest::newRow("root") << "/srv/work"
                              << "ext4"
                              << "rw,relatime,errors=remount-ro";
        QTest::newRow("home") << "/home/u"
                              << "btrfs"
                              << "rw,noatime,compress=zstd:1,space_cache=v2";
        // A mount point has to match whole path steps, so /home does not cover /homework and the
        // root mount answers.
        QTest::newRow("prefix is no parent") << "/homework"
                                             << "ext4"
                                             << "rw,relatime,errors=remount-ro";
        // Both / and /home contain this path as well; the longest matching mount point wins, once
        // its \040 has been turned back into a space.
        QTest::newRow("escaped space") << "/home/u/my disk/x"
                                       << "xfs"
                                       << "rw,attr2";
        QTest::newRow("no path") << ""
                                 << ""
                                 << "";
    }
    void workLocationsMount() {
        QFETCH(QString, path);
        QFETCH(QString, type);
        QFETCH(QString, options);
        const RecordedRoot root(Laptop());
        const MountFacts mount = root.Conditions().Mount(path);
        QCOMPARE(mount.type, type);
        QCOMPARE(mount.options, options);
    }

    // An unknown text is empty and an unknown number is -1, because 0 would be a real reading for
    // the load, the swapped pages or the throttle count.
    void whatTheSystemDoesNotGiveStaysUnknown() {
        const RecordedRoot root(BareGuest());
        const LinuxConditions conditions = root.Conditions();
        QCOMPARE(conditions.KernelRelease(), QString());
        QCOMPARE(conditions.VirtualMachine(), QStringLiteral("virtual machine"));
        QCOMPARE(conditions.Policies().size(), std::size_t(1));
        QCOMPARE(conditions.Policies().front().governor, QString());
        QCOMPARE(conditions.Boost(), QString());
        QCOMPARE(conditions.LoadAverage(), -1.0);
        QCOMPARE(conditions.PowerSource(), QString());
        QCOMPARE(conditions.Mount(QStringLiteral("/home")).type, QString());
        const ConditionsSample sample = conditions.Sample();
        // The recorded line still gives 20 busy ticks, 10 user and 10 system, so one missing file
        // does not spoil the facts that come from another.
        QVERIFY(sample.busySeconds > 0);
        QCOMPARE(sample.ownSeconds, -1.0);
        QCOMPARE(sample.swapPages, std::int64_t(-1));
        QCOMPARE(sample.throttleEvents, std::int64_t(-1));
        QVERIFY(sample.currentKHz.empty());
    }

    void virtualMachineKinds_data() {
        QTest::addColumn<QString>("vendor");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cpuid");
        QTest::newRow("QEMU") << "QEMU"
                              << "Standard PC (Q35 + ICH9, 2009)"
                              << "QEMU"
                              << "";
        QTest::newRow("Hyper-V") << "Microsoft Corporation"
                                 << "Virtual Machine"
                                 << "Hyper-V"
                                 << "";
        QTest::newRow("VirtualBox") << "innotek GmbH"
                                    << "VirtualBox"
                                    << "VirtualBox"
                                    << "";
        // the flag still says so
        QTest::newRow("a real board") << "LENOVO"
                                      << "20XW0055GE"
                                      << "virtual machine"
                                      << "";
        // firmware that names nothing: the processor's hypervisor leaf does
        QTest::newRow("KVM by CPUID") << ""
                                      << ""
                                      << "KVM"
                                      << "KVMKVMKVM";
        QTest::newRow("Hyper-V by CPUID") << ""
                                          << ""
                                          << "Hyper-V"
                                          << "Microsoft Hv";
        // Both sources name something here. The firmware's name is the more exact one, as the
        // processor's leaf tells just the hypervisor below it.
        QTest::newRow("the firmware's name first") << "Amazon EC2"
                                                   << "m5.large"
                                                   << "Amazon EC2"
                                                   << "KVMKVMKVM";
    }
    void virtualMachineKinds() {
        QFETCH(QString, vendor);
        QFETCH(QString, product);
        QFETCH(QString, kind);
        QFETCH(QString, cpuid);
        Files files = BareGuest();
        // An empty vendor or product still makes a file that holds a lone newline, so these rows
        // also check that such a file counts as naming nothing.
        files["/sys/class/dmi/id/sys_vendor"] = vendor + "\n";
        files["/sys/class/dmi/id/product_name"] = product + "\n";
        const RecordedRoot root(files);
        QCOMPARE(root.Conditions(cpuid).VirtualMachine(), kind);
    }

    void containersAreNamedApartFromMachines_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("container");
        // An unrelated extra file must not be taken for a sign of a container.
        QTest::newRow("none") << "/etc/hostname"
                              << "box"
                              << "none";
        QTest::newRow("systemd's name") << "/run/systemd/container"
                                        << "lxc\n"
                                        << "lxc";
        // The file is empty: that it exists is enough, here as for /.dockerenv, while systemd's
        // file names the container in its content.
        QTest::newRow("podman") << "/run/.containerenv"
                                << ""
                                << "podman";
        QTest::newRow("docker") << "/.dockerenv"
                                << ""
                                << "docker";
    }
    void containersAreNamedApartFromMachines() {
        QFETCH(QString, file);
        QFETCH(QString, content);
        QFETCH(QString, container);
        // The laptop's processor flags lack "hypervisor", so a container found on it must leave
        // the virtual machine at "none".
        Files files = Laptop();
        files[file] = content;
        const RecordedRoot root(files);
        QCOMPARE(root.Conditions().Container(), container);
        QCOMPARE(root.Conditions().VirtualMachine(), QStringLiteral("none"));
    }

    // A work folder reached through a link lies on the file system of the folder it points to.
    void aLinkedFolderHasItsTargetsMount() {
        QTemporaryDir disk;
        // The temporary folder may itself be reached through a link. The recorded mount point has
        // to be the resolved path, or the lookup could not match it.
        const QString target = QFileInfo(disk.path()).canonicalFilePath() + QStringLiteral("/data");
        QVERIFY(QDir().mkpath(target));
        const QString link = disk.path() + QStringLiteral("/work");
        QVERIFY(QFile::link(target, link));
        Files files = Laptop();
        // Nothing is really mounted; the target is an ordinary folder that the recording declares
        // to be an xfs mount. If the link were not followed, its own path would fall to a shorter
        // mount point such as / and give another type.
        files["/proc/self/mountinfo"] +=
            QStringLiteral("50 22 0:40 / %1 rw,noatime - xfs /dev/sdc1 rw,noatime\n").arg(target);
        const RecordedRoot root(files);
        // The second path names a file that does not exist yet, so the link has to be resolved
        // through the folder above it.
        for (const QString& path : {link, link + QStringLiteral("/TAVORN1.dat")}) {
            const MountFacts mount = root.Conditions().Mount(path);
            QCOMPARE(mount.type, QStringLiteral("xfs"));
            QCOMPARE(mount.options, QStringLiteral("rw,noatime"));
        }
    }

    void theMachineItselfGivesItsKernelAndTimes() {
        const LinuxConditions conditions;
        QVERIFY(!conditions.KernelRelease().isEmpty());
        const ConditionsSample sample = conditions.Sample();
        QVERIFY(sample.busySeconds > 0);
        // A young process may have used less than one tick, so 0 is allowed here, while -1 would
        // mean unknown.
        QVERIFY(sample.ownSeconds >= 0);
    }
};

QTEST_GUILESS_MAIN(LinuxConditionsTest)
#include "test_linux_conditions.moc"
