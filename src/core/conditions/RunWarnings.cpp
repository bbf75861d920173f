#include "core/conditions/RunWarnings.h"

#include "core/TestCatalog.h"
#include "core/memdisk/DiskFigure.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <functional>

namespace {

using Level = RunWarning::Level;

constexpr double BusyOthersCpu = 0.1;  // other programs' share of a processor that disturbs a timed part
constexpr double LoadPerProcessor = 0.25;
constexpr double MinimumHighLoad = 1.0;

// The drivers whose own algorithm picks the frequency under "powersave": that governor is their normal.
const QStringList SelfTuningDrivers{QStringLiteral("intel_pstate"), QStringLiteral("amd-pstate-epp")};

QString Cpus(double cpus) { return QString::number(cpus, 'f', 2); }

QString TestName(const QString& key) {
    const TestEntry* test = FindTest(key);
    return test ? QString::fromLatin1(test->name) : key;
}

// The tests during which other programs were busy; the drawing tests are left out, as the display
// server does their drawing for this program.
QStringList BusyTests(const RunRecord& run) {
    QStringList busy;
    for (const TestResult& test : run.tests) {
        const TestEntry* entry = FindTest(test.key);
        if (entry && !entry->draws && test.othersCpu > BusyOthersCpu)
            busy << QStringLiteral("%1 (%2 CPU)").arg(TestName(test.key), Cpus(test.othersCpu));
    }
    return busy;
}

QStringList OtherGovernors(const RunConditions& c) {
    QStringList others;
    for (const QString& governor : c.governors)
        if (!governor.isEmpty() && governor != QLatin1String("performance") && !others.contains(governor))
            others << governor;
    return others;
}

bool GovernorIsDriversNormal(const RunConditions& c) {
    return SelfTuningDrivers.contains(c.frequencyDriver) &&
           OtherGovernors(c) == QStringList{QStringLiteral("powersave")};
}

bool AnyCompressed(const RunRecord& run) {
    return run.conditions.filesCompressed == QLatin1String("yes") ||
           std::any_of(run.tests.begin(), run.tests.end(), [](const TestResult& t) { return t.compressed; });
}

bool InMemory(const RunConditions& c) {
    return c.fileSystem == QLatin1String("tmpfs") || c.fileSystem == QLatin1String("ramfs");
}

// One rule: its key, level, whether it applies, and its text (marked for translation), whose %1 the
// detail fills from the run where there is one.
struct Rule {
    const char* key;
    Level level;
    std::function<bool(const RunRecord&)> applies;
    const char* text;
    std::function<QString(const RunRecord&)> detail;
};

const std::array<Rule, 10>& Rules() {
    static const std::array<Rule, 10> rules{{
        {"othersBusy", Level::Warning, [](const RunRecord& r) { return !BusyTests(r).isEmpty(); },
         QT_TRANSLATE_NOOP("RunWarnings", "other programs used more than a tenth of a CPU during: %1"),
         [](const RunRecord& r) { return BusyTests(r).join(QStringLiteral(", ")); }},
        {"governor", Level::Warning,
         [](const RunRecord& r) {
             return !OtherGovernors(r.conditions).isEmpty() && !GovernorIsDriversNormal(r.conditions);
         },
         QT_TRANSLATE_NOOP("RunWarnings", "CPU frequency governor is not \"performance\": %1"),
         [](const RunRecord& r) { return OtherGovernors(r.conditions).join(QStringLiteral(", ")); }},
        {"governorNormal", Level::Information, [](const RunRecord& r) { return GovernorIsDriversNormal(r.conditions); },
         QT_TRANSLATE_NOOP("RunWarnings",
                           "CPU frequency governor is \"powersave\", the normal setting of the %1 driver"),
         [](const RunRecord& r) { return r.conditions.frequencyDriver; }},
        {"battery", Level::Warning, [](const RunRecord& r) { return r.conditions.power == QLatin1String("battery"); },
         QT_TRANSLATE_NOOP("RunWarnings", "running on battery"), nullptr},
        {"throttled", Level::Warning, [](const RunRecord& r) { return r.conditions.throttleEvents > 0; },
         QT_TRANSLATE_NOOP("RunWarnings", "the processor was throttled for heat %1 times during the run"),
         [](const RunRecord& r) { return QString::number(r.conditions.throttleEvents); }},
        {"swapped", Level::Warning, [](const RunRecord& r) { return r.conditions.swapPages > 0; },
         QT_TRANSLATE_NOOP("RunWarnings", "%1 pages were swapped in or out during the run"),
         [](const RunRecord& r) { return QString::number(r.conditions.swapPages); }},
        {"highLoad", Level::Warning,
         [](const RunRecord& r) {
             return r.conditions.loadAverage >
                    std::max(MinimumHighLoad, LoadPerProcessor * static_cast<double>(r.machine.processorCount));
         },
         QT_TRANSLATE_NOOP("RunWarnings", "high load at the start: %1"),
         [](const RunRecord& r) { return QString::number(r.conditions.loadAverage, 'f', 2); }},
        {"compressed", Level::Warning, AnyCompressed, QT_TRANSLATE_NOOP("RunWarnings", "HDD Write and HDD Read: %1"),
         [](const RunRecord&) { return NotADiskFigure(); }},
        {"memoryFileSystem", Level::Warning, [](const RunRecord& r) { return InMemory(r.conditions); },
         QT_TRANSLATE_NOOP("RunWarnings",
                           "the work location is a memory file system (%1): the disk figures are memory figures"),
         [](const RunRecord& r) { return r.conditions.fileSystem; }},
        {"virtualMachine", Level::Information,
         [](const RunRecord& r) {
             return !r.conditions.virtualMachine.isEmpty() && r.conditions.virtualMachine != QLatin1String("none");
         },
         QT_TRANSLATE_NOOP("RunWarnings", "running in a virtual machine: %1"),
         [](const RunRecord& r) { return r.conditions.virtualMachine; }},
    }};
    return rules;
}

QString Filled(const QString& text, const QString& detail) {
    return text.contains(QLatin1String("%1")) ? text.arg(detail) : text;
}

}  // namespace

QList<RunWarning> WarningsOf(const RunRecord& run) {
    QList<RunWarning> warnings;
    for (const Rule& rule : Rules()) {
        if (!rule.applies(run)) continue;
        const QString detail = rule.detail ? rule.detail(run) : QString();
        warnings << RunWarning{QLatin1String(rule.key), rule.level, detail, Filled(QLatin1String(rule.text), detail)};
    }
    return warnings;
}

QString WarningLines(const QList<RunWarning>& warnings, bool translated) {
    QStringList lines;
    for (const RunWarning& warning : warnings) {
        QString text = warning.text;
        for (const Rule& rule : Rules())
            if (translated && warning.key == QLatin1String(rule.key))
                text = Filled(QCoreApplication::translate("RunWarnings", rule.text), warning.detail);
        lines << (warning.level == Level::Warning ? QStringLiteral("warning: ") : QStringLiteral("note: ")) + text;
    }
    return lines.join(QLatin1Char('\n'));
}
