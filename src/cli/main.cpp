#include "backends/ChosenStore.h"
#include "backends/WindowBackend.h"
#include "cli/CapturedHistory.h"
#include "cli/CliOptions.h"
#include "cli/CliResults.h"
#include "cli/CliRunner.h"
#include "cli/ConsoleBoxes.h"
#include "cli/ConsoleDesktop.h"
#include "cli/ConsoleFrame.h"
#include "cli/HistoryListing.h"
#include "cli/MemoryFsDrives.h"
#include "cli/ProgressControls.h"
#include "cli/ResultsTarget.h"
#include "cli/RunSpanCpuFacts.h"
#include "cli/StderrConsole.h"
#include "cli/WorkDirSettings.h"
#include "cli/WorkLocationNames.h"
#include "core/AboutFacts.h"
#include "core/MainWindowLogic.h"
#include "core/formats/ResultsCsv.h"
#include "core/history/IdentifiedHistory.h"
#include "core/history/RunFromStore.h"
#include "core/history/RunRecordJson.h"
#include "core/settings/StoredSettings.h"
#include "gui/FontFaces.h"
#include "gui/QtMainWindow.h"
#include "linux/DisplayConnection.h"
#include "linux/HomeFolder.h"
#include "linux/InterruptSignals.h"
#include "linux/LinuxDrives.h"
#include "linux/LinuxMachineIdentity.h"
#include "linux/LiveWorkFiles.h"
#include "linux/MonotonicClock.h"
#include "linux/PosixWorkFileSystem.h"
#include "linux/ProgramTranslations.h"
#include "linux/QtDesktop.h"
#include "linux/QtSettingsStore.h"
#include "linux/QtWorkerThreads.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWindow>

#include <cstdio>
#include <optional>

#include <unistd.h>

namespace {

// The drawing tests paint straight into the window's backing store, which has an image to paint on only
// once the window is exposed; the first test starts moments after the window is shown.
void ShowExposed(QtMainWindow& window) {
    constexpr int LongestWaitMs = 5000;
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (!window.windowHandle()->isExposed() && waited.elapsed() < LongestWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The command line has no Results window: no menu leads to it.
class NoResultsWindow : public ResultsWindow {
public:
    void Open() override {}
    void HistoryChanged() override {}
};

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toUtf8().constData(), stream); }

int UsageFailure(const UsageError& error) {
    Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(error.message) + UsageLine());
    return ExitUsage;
}

// The tests that report progress: the main window's.
int SelectedCount(const TestSet& tests) {
    return static_cast<int>(std::count(tests.begin(), tests.begin() + WindowTestCount, true));
}

QList<RunRecord> RunsOfLines(const QList<QByteArray>& lines) {
    QList<RunRecord> runs;
    for (const QByteArray& line : lines)
        if (const std::optional<RunRecord> run = RunFromLine(line)) runs.append(*run);
    return runs;
}

QByteArray Results(const CliOptions& options, const QList<RunRecord>& runs) {
    const bool repeated = options.repeat > 1;
    switch (options.format) {
    case OutputFormat::Json: return ResultsJson(runs, repeated);
    case OutputFormat::Csv: return RunsToCsv(runs);
    case OutputFormat::Table: break;
    }
    return ResultsTable(runs, repeated).toUtf8();
}

// The window backend's ports, with the processor clock timed across each run instead of in a pause.
ProgramPorts WithCpu(const ProgramPorts& p, CpuFacts& cpu) {
    return {p.window,
            p.dialogs,
            p.drawing,
            p.clock,
            p.threads,
            p.copies,
            {.cpu = cpu,
             .processor = p.machine.processor,
             .system = p.machine.system,
             .user = p.machine.user,
             .processors = p.machine.processors,
             .conditions = p.machine.conditions},
            p.location,
            p.desktop,
            p.reportFile,
            p.history};
}

// Qt's own warnings (such as a missing XDG_RUNTIME_DIR under cron) are no errors of this program.
QtMessageHandler qtHandler = nullptr;
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qtHandler(type, context, message);
}

// Writes the results; a target that refuses them is a failure of the run.
bool Deliver(ResultsTarget& target, const QByteArray& results) {
    if (target.Finish(results)) return true;
    Print(stderr,
          QStringLiteral("tavorn-lite-cli: cannot write the results to %1: %2\n").arg(target.Name(), target.Error()));
    return false;
}

QString RunsText(int runs) {
    if (runs == 0) return QStringLiteral("no run");
    return runs == 1 ? QStringLiteral("one run") : QStringLiteral("%1 runs").arg(runs);
}

const char Acknowledgement[] = "tavorn-lite-cli: stopping after the current test (a second signal stops at once)\n";

// An older results.jsonl goes into the local store on its first use; what fails there is said, not fatal.
void ImportOlderHistory(ChosenStore& store) {
    try {
        for (const QString& warning : store.ImportOlderHistory().warnings) Print(stderr, warning + QLatin1Char('\n'));
    } catch (const std::exception& error) {
        Print(stderr, QStringLiteral("tavorn-lite-cli: the older history was not imported: %1\n")
                          .arg(QString::fromUtf8(error.what())));
    }
}

// Listing a server's runs first sends the runs still pending for it.
void SendPending(ChosenStore& store) {
    if (!store.Sending()) return;
    try {
        store.Sending()->SendPending();
    } catch (const std::exception& error) {
        Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(QString::fromUtf8(error.what())));
    }
}

int PrintHistory(const CliOptions& options, ChosenStore& store, ResultsTarget& output) {
    ImportOlderHistory(store);
    SendPending(store);
    try {
        return Deliver(output, HistoryOutput(store.Store().List(HistoryQuery(options)), options.format)) ? ExitAllRan
                                                                                                         : ExitFailed;
    } catch (const std::exception& error) {
        Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(QString::fromUtf8(error.what())));
        return ExitFailed;
    }
}

// The tests through the window's own logic on the console backend; the window shows only for drawing.
int RunTests(const CliOptions& options, const TestSelection& selection, ChosenStore& store, ResultsTarget& output) {
    StderrConsole console(options.quiet);
    QtMainWindow window;
    ProgressControls controls(window, console, SelectedCount(selection.run) * (options.repeat + options.warmup));
    ConsoleFrame frame(window, [] { return InterruptSignals::Received() != 0; });
    ConsoleBoxes boxes(console, [&controls] { return controls.TakeRunEnd(); });
    MonotonicClock clock;
    QtWorkerThreads threads;
    QtSettingsStore storedSettings;
    const QString workDir = QDir(options.workDir).absolutePath();
    WorkDirSettings workDirSettings(storedSettings, workDir);
    SettingsStore& settings = options.workDir.isEmpty() ? static_cast<SettingsStore&>(storedSettings) : workDirSettings;
    LinuxDrives linuxDrives(settings);
    MemoryFsDrives drives(linuxDrives);
    ResultStore location;
    ReadWorkDrive(settings, location);
    const WorkLocationNames names(location.workDrive, drives.LocalPath(location.workDrive));
    boxes.explain = [&names](const QString& text) {
        const QString named = names.InFolder(text);
        return named == text ? text + QStringLiteral("\ntavorn-lite-cli: ") + names.Describe() : named;
    };
    if (!options.workDir.isEmpty() && drives.InMemory(location.workDrive)) {
        if (!options.allowMemoryFs) {
            Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(drives.RefusalText(location.workDrive, workDir)));
            return ExitFailed;
        }
        console.Note(drives.NoteText(location.workDrive, workDir));
    }
    QtDesktop windowDesktop;
    ConsoleDesktop desktop(windowDesktop, console);
    PosixWorkFileSystem files;
    WindowBackend backend(window, clock);
    RunSpanCpuFacts cpu(backend.processor);
    ImportOlderHistory(store);
    CapturedHistory captured(options.noHistory ? nullptr : &store.History(), console);
    const MachineIdentity identity = ReadMachineIdentity();
    IdentifiedHistory history(captured, identity);
    NoResultsWindow results;
    const ProgramPorts ports =
        WithCpu(backend.Ports({.controls = controls, .frame = frame, .boxes = boxes}, results, clock, threads,
                              {.settings = settings, .drives = drives, .files = files, .storage = backend.storage},
                              desktop, history),
                cpu);

    MainWindowLogic form(ports);
    frame.onInterrupt = [&form] { form.StopClick(); };
    controls.stopRequested = [] { return InterruptSignals::Received() != 0; };
    // What a second signal still delivers: the runs so far and the finished tests of this one.
    controls.onTestFinished = [&] {
        if (AnyTestFinished(form.Store()))
            captured.SetPending(RunToLine(Identified(
                RunFromStore(ports.machine, ports.location, form.Store(), cpu.ClockMHzSoFar(), false), identity)));
    };
    InterruptSignals::Install(options.quiet ? nullptr : Acknowledgement, [&](int signal) {
        const bool delivered = Deliver(output, Results(options, RunsOfLines(captured.Close())));
        LiveWorkFiles::RemoveAllNow();
        ::_exit(delivered ? 128 + signal : ExitFailed);
    });
    form.Created();
    if (selection.skippedDrawing)
        console.Note(QCoreApplication::translate("Cli", "Drawing tests skipped: no display."));
    if (selection.drawing) {
        window.CentreOnScreen();
        ShowExposed(window);
    }
    CliRunner runner(controls, form);
    runner.stopRequested = controls.stopRequested;
    const bool complete = runner.Run({.tests = selection.run,
                                      .repeat = options.repeat,
                                      .report = options.report,
                                      .warmup = options.warmup,
                                      .history = &captured,
                                      .copies = options.threads});
    window.hide();
    console.EndStatus();

    const QList<RunRecord> runs = RunsOfLines(captured.Close());
    if (!Deliver(output, Results(options, runs))) return ExitFailed;
    const QString runsText = RunsText(static_cast<int>(runs.size()));
    console.Note((complete ? QStringLiteral("Finished %1") : QStringLiteral("Stopped with %1 kept")).arg(runsText) +
                 QStringLiteral("; results written to %1.").arg(output.Name()));
    const QString warnings = WarningsText(runs);
    if (!warnings.isEmpty()) console.Note(warnings);
    if (const int signal = InterruptSignals::Received()) return 128 + signal;
    return complete && !boxes.ErrorShown() ? ExitAllRan : ExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (parsed.error) return UsageFailure(*parsed.error);
    const CliOptions& options = parsed.options;
    if (options.help || options.version || options.list) {
        Print(stdout, options.help      ? HelpText()
                      : options.version ? AboutProductName + QLatin1Char(' ') + AboutVersion + QLatin1Char('\n')
                                        : TestListText());
        return ExitAllRan;
    }

    if (!EnsureHome()) {
        Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(NoHomeText()));
        return ExitFailed;
    }
    std::optional<StoreAddress> chosen;
    if (!options.store.isEmpty()) {
        const ParsedStoreAddress address = ParseStoreAddress(options.store);
        if (!address.address) return UsageFailure(UsageError{address.error});
        chosen = address.address;
    }
    const bool display = !options.history && DisplayReachable();
    const TestSelection selection = SelectTests(options, display);
    if (selection.error) return UsageFailure(*selection.error);

    ResultsTarget output(options.output);
    if (!output.Open()) {
        Print(stderr, QCoreApplication::translate("Cli", "tavorn-lite-cli: cannot write the results to %1: %2\n")
                          .arg(output.Name(), output.Error()));
        return ExitFailed;
    }
    if (options.quiet) qtHandler = qInstallMessageHandler(QuietMessages);

    int qtArgc = 1;  // the command line is this program's own, not the toolkit's
    if (options.history) {
        QCoreApplication core(qtArgc, argv);
        ChosenStore store(chosen);
        return PrintHistory(options, store, output);
    }
    // Without a display the window's objects still exist, on Qt's offscreen platform; they are never shown.
    if (!display) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(qtArgc, argv);
    QApplication::setApplicationDisplayName(AboutProductName);
    InstallTranslations(app);
    InstallFontSubstitutions();
    ChosenStore store(chosen);
    return RunTests(options, selection, store, output);
}
