/*
 * Judges a finished run by a table of rules and words the findings in English or in the user's
 * language. WarningsOf asks each rule whether it applies and stores its key, detail and English
 * text. WarningLines later finds the rule again by that key and builds the translated text from
 * the stored detail, so it does not need the run. Both go through Filled, which puts the detail
 * into the text's placeholder.
 */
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
// The limit grows with the processors but not below the minimum: 8 processors give 0.25 * 8 = 2.0,
// while 2 would give 0.5 and are held to 1.0.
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
        // A key the catalog does not know is skipped, since nothing tells whether that test draws.
        // A share of exactly 0.1 does not count as busy.
        if (entry && !entry->draws && test.othersCpu > BusyOthersCpu)
            busy << QStringLiteral("%1 (%2 CPU)").arg(TestName(test.key), Cpus(test.othersCpu));
    }
    return busy;
}

// Each governor other than "performance" once, in the order first seen: schedutil, schedutil,
// performance, powersave gives schedutil, powersave. Unknown ones are passed over.
QStringList OtherGovernors(const RunConditions& c) {
    QStringList others;
    for (const QString& governor : c.governors)
        if (!governor.isEmpty() && governor != QLatin1String("performance") && !others.contains(governor))
            others << governor;
    return others;
}

// The list must hold "powersave" and nothing else. A single processor on a third governor makes
// this false, and the run then gets the "governor" warning instead of the note.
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

// What a guest tells when it names no hypervisor: the warning then says no more than its own words.
const QString UnnamedVirtualMachine = QStringLiteral("virtual machine");

// One rule: its key, level, whether it applies, and its text (marked for translation), whose %1 the
// detail fills from the run where there is one, or whose %n the detail counts; `plain` is the text when
// the detail is empty.
struct Rule {
    // WarningLines looks a rule up by this key, so it must be unique in the table.
    const char* key;
    Level level;
    std::function<bool(const RunRecord&)> applies;
    const char* text;
    // May be null for a text without a placeholder; WarningsOf then takes an empty detail.
    std::function<QString(const RunRecord&)> detail;
    const char* plain = nullptr;
};

// The table is built on the first call and shared afterwards; its order is the order of the
// warnings. The array size must match the entries: a surplus element would have an empty
// `applies`, and calling that throws.
const std::array<Rule, 10>& Rules() {
    static const std::array<Rule, 10> rules{{
        {"othersBusy", Level::Warning, [](const RunRecord& r) { return !BusyTests(r).isEmpty(); },
         QT_TRANSLATE_NOOP("RunWarnings", "other programs used more than a tenth of a CPU during: %1"),
         [](const RunRecord& r) { return BusyTests(r).join(QStringLiteral(", ")); }},
        {"governor", Level::Warning,
         [](const RunRecord& r) {
             // The second condition keeps this rule and "governorNormal" from both applying to one
             // run.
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
         QT_TRANSLATE_N_NOOP("RunWarnings", "the processor was throttled for heat %n times during the run"),
         [](const RunRecord& r) { return QString::number(r.conditions.throttleEvents); }},
        {"swapped", Level::Warning, [](const RunRecord& r) { return r.conditions.swapPages > 0; },
         QT_TRANSLATE_N_NOOP("RunWarnings", "%n pages were swapped in or out during the run"),
         [](const RunRecord& r) { return QString::number(r.conditions.swapPages); }},
        {"highLoad", Level::Warning,
         [](const RunRecord& r) {
             // An unknown load is -1 and so never passes the limit; the throttle and swap rules
             // rely on the same with their test for above 0.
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
         QT_TRANSLATE_NOOP("RunWarnings", "running in a virtual machine (%1)"),
         [](const RunRecord& r) {
             // The empty detail makes TextOf choose the plain text, which avoids "running in a
             // virtual machine (virtual machine)".
             return r.conditions.virtualMachine == UnnamedVirtualMachine ? QString() : r.conditions.virtualMachine;
         },
         QT_TRANSLATE_NOOP("RunWarnings", "running in a virtual machine")},
    }};
    return rules;
}

const char* TextOf(const Rule& rule, const QString& detail) {
    return detail.isEmpty() && rule.plain ? rule.plain : rule.text;
}

bool Counts(const char* text) { return QLatin1String(text).contains(QLatin1String("%n")); }

// Handles both placeholders. A translated counting text arrives with its number already set by Qt,
// so neither branch changes it. The test for %1 matters because arg on a text without a
// placeholder makes Qt log a complaint.
QString Filled(const QString& text, const QString& detail) {
    if (text.contains(QLatin1String("%n"))) return QString(text).replace(QLatin1String("%n"), detail);
    return text.contains(QLatin1String("%1")) ? text.arg(detail) : text;
}

QString Translated(const Rule& rule, const QString& detail) {
    const char* text = TextOf(rule, detail);
    // For a counting text the number selects the plural form of the language, so its detail must
    // be a plain integer. The -1 tells Qt that there is no count.
    return Filled(QCoreApplication::translate("RunWarnings", text, nullptr, Counts(text) ? detail.toInt() : -1),
                  detail);
}

}  // namespace

QList<RunWarning> WarningsOf(const RunRecord& run) {
    QList<RunWarning> warnings;
    for (const Rule& rule : Rules()) {
        if (!rule.applies(run)) continue;
        // The detail is stored beside the finished text because a translation has to be filled
        // anew and cannot be made from the English sentence.
        const QString detail = rule.detail ? rule.detail(run) : QString();
        warnings << RunWarning{QLatin1String(rule.key), rule.level, detail,
                               Filled(QLatin1String(TextOf(rule, detail)), detail)};
    }
    return warnings;
}

QString WarningLines(const QList<RunWarning>& warnings, bool translated) {
    QStringList lines;
    for (const RunWarning& warning : warnings) {
        QString text = warning.text;
        // A warning whose key matches no rule keeps its English text, even when a translation is
        // asked for.
        for (const Rule& rule : Rules())
            if (translated && warning.key == QLatin1String(rule.key)) text = Translated(rule, warning.detail);
        const char* level = warning.level == Level::Warning ? QT_TRANSLATE_NOOP("RunWarnings", "warning: %1")
                                                            : QT_TRANSLATE_NOOP("RunWarnings", "note: %1");
        // The prefix is translated apart from the text and then takes it in: "warning: %1" with
        // "running on battery" gives "warning: running on battery". No warnings at all give an
        // empty string.
        lines << (translated ? QCoreApplication::translate("RunWarnings", level) : QLatin1String(level)).arg(text);
    }
    return lines.join(QLatin1Char('\n'));
}
