/*
 * Parses the command line first, then takes one route: an answer without running, a comparison of
 * run sets, an import, a history listing or a run of the tests. The store address, the test
 * selection and the results target are settled before a Qt application exists, so a bad argument
 * or an unwritable target ends the program early. Each route then makes the application it needs,
 * opens its store and hands its output to the one ResultsTarget. The route's return value is the
 * process exit code. Results go to that target, while notes, warnings and errors go to stderr.
 */
#include "cli/CliOptions.h"
#include "cli/CliResults.h"
#include "cli/ConsoleDesktop.h"
#include "cli/ConsoleFrame.h"
#include "cli/ConsoleRun.h"
#include "cli/FilesImport.h"
#include "cli/HistoryListing.h"
#include "cli/MemoryFsDrives.h"
#include "cli/ResultsTarget.h"
#include "cli/RunSetComparison.h"
#include "cli/RunSpanCpuFacts.h"
#include "cli/StderrConsole.h"
#include "cli/WorkDirSettings.h"
#include "cli/WorkLocationNames.h"
#include "core/AboutFacts.h"
#include "core/engine/RunEngine.h"
#include "core/formats/FleetPage.h"
#include "core/history/RecordText.h"
#include "core/report/Report.h"
#include "core/settings/StoredSettings.h"
#include "gui/FontFaces.h"
#include "linux/DisplayConnection.h"
#include "linux/HomeFolder.h"
#include "linux/InterruptSignals.h"
#include "linux/LinuxConditions.h"
#include "linux/LinuxDrives.h"
#include "linux/LinuxFileStorage.h"
#include "linux/LinuxMachineIdentity.h"
#include "linux/LinuxOutputFile.h"
#include "linux/LinuxProcessorFacts.h"
#include "linux/LinuxProcessorSet.h"
#include "linux/LinuxReportFile.h"
#include "linux/LinuxSystemFacts.h"
#include "linux/LinuxUserFacts.h"
#include "linux/LiveWorkFiles.h"
#include "linux/MonotonicClock.h"
#include "linux/PosixWorkFileSystem.h"
#include "linux/QtDesktop.h"
#include "linux/StdCopyThreads.h"
#include "qt/EventLoopFrame.h"
#include "qt/ProgramTranslations.h"
#include "qt/QtSettingsStore.h"
#include "qt/QtWorkerThreads.h"
#include "wiring/ChosenStore.h"
#include "wiring/DrawingBackend.h"
#include "wiring/StoreOfSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <optional>

#include <unistd.h>

namespace {

// The drawing tests paint straight into the window's backing store, which has an image to paint on only
// once the window is exposed; the first test starts moments after the window is shown.
void ShowExposed(QtMainWindow& window) {
    // A window that is never exposed must not hang the program: after five seconds the run goes on
    // regardless.
    constexpr int LongestWaitMs = 5000;
    // Showing comes before the loop because a widget has a window handle only once its native
    // window exists.
    window.show();
    QElapsedTimer waited;
    waited.start();
    // The expose event arrives through the event queue, so the wait has to process events rather
    // than sleep.
    while (!window.windowHandle()->isExposed() && waited.elapsed() < LongestWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Messages carry names read from stores and files: none of their control characters reaches the terminal.
void Print(std::FILE* stream, const QString& text) {
    // The byte array is a temporary that lives until the end of this statement, which is long
    // enough for the pointer handed to fputs.
    std::fputs(Printable(text, u"\t\n").toUtf8().constData(), stream);
}

// One line naming what is wrong, and where the usage is: the whole usage would bury it.
int UsageFailure(const UsageError& error) {
    Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(error.message) +
                      QCoreApplication::translate("Cli", "Try 'tavorn-lite-cli --help'.\n"));
    return ExitUsage;
}

// The entries are flags, one for each test, so counting the true ones gives the tests chosen.
int SelectedCount(const TestSet& tests) { return static_cast<int>(std::count(tests.begin(), tests.end(), true)); }

// The second argument follows the repeats asked for, not the runs kept: with three repeats stopped
// after the first, it is still true.
QByteArray Results(const CliOptions& options, const QList<RunRecord>& runs) {
    return ResultsOutput(runs, options.repeat > 1, options.format);
}

// Qt's own warnings (such as a missing XDG_RUNTIME_DIR under cron) are no errors of this program.
QtMessageHandler qtHandler = nullptr;
// Debug, info and warning messages are dropped. Critical and fatal ones go to the previous
// handler, which main stores in qtHandler when it installs this one.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) qtHandler(type, context, message);
}

// Writes the results; a target that refuses them is a failure of the run.
bool Deliver(ResultsTarget& target, const QByteArray& results) {
    // The reason is printed here, so callers only choose the exit code.
    if (target.Finish(results)) return true;
    Print(stderr, QCoreApplication::translate("Cli", "tavorn-lite-cli: cannot write the results to %1: %2\n")
                      .arg(target.Name(), target.Error()));
    return false;
}

// The number fills %n and selects the plural form in a loaded translation; zero has words of its
// own.
QString RunsText(int runs) {
    if (runs == 0) return QCoreApplication::translate("Cli", "no run");
    return QCoreApplication::translate("Cli", "%n run(s)", nullptr, runs);
}

// A constant byte array, so nothing has to be translated or allocated at the moment a signal
// arrives.
const char Acknowledgement[] = "tavorn-lite-cli: stopping after the current test (a second signal stops at once)\n";

// An older results.jsonl goes into the local store on its first use; what fails there is said, not fatal.
void ImportOlderHistory(ChosenStore& store) {
    // The catch keeps a failed import from ending the command: callers carry on with the store as
    // it is.
    try {
        for (const QString& warning : store.ImportOlderHistory().warnings) Print(stderr, warning + QLatin1Char('\n'));
    } catch (const std::exception& error) {
        Print(stderr, QCoreApplication::translate("Cli", "tavorn-lite-cli: the older history was not imported: %1\n")
                          .arg(QString::fromUtf8(error.what())));
    }
}

// The finished tests of a run stopped at once still reach the store; a failure there is only named.
void Keep(RunStore* store, const RunRecord& run) {
    // Null stands for a run that keeps no history.
    if (store == nullptr) return;
    try {
        store->Add({run});
    } catch (const std::exception& error) {
        Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(QString::fromUtf8(error.what())));
    }
}

// Imports older runs first so that the listing includes them, then takes one of two paths: the
// HTML page is built from a list of runs held in memory, while the other formats are written by
// WriteHistory, which gets the output itself. A standard exception from the store ends either path
// with ExitFailed.
int PrintHistory(const CliOptions& options, ChosenStore& store, ResultsTarget& output) {
    ImportOlderHistory(store);
    try {
        // a machine the store does not know is a mistyped name, not an empty history
        if (!options.machine.isEmpty() && store.Keys({.machine = options.machine, .last = 1}).isEmpty()) {
            Print(stderr, QCoreApplication::translate("Cli", "tavorn-lite-cli: the store holds no run of machine %1\n")
                              .arg(options.machine));
            return ExitFailed;
        }
        // A missing format means none was named, so it has to be tested before its name is read.
        if (options.format && options.format->name == QStringLiteral("html")) {
            const StoredRuns stored = store.List(HistoryQuery(options));
            for (const QString& warning : stored.warnings) Print(stderr, warning + QLatin1Char('\n'));
            // The reference machine is looked for among the selected runs, not in the whole store:
            // a known machine that the query filtered out is refused too.
            if (!options.reference.isEmpty() && !FleetHasMachine(stored.runs, options.reference)) {
                Print(stderr,
                      QCoreApplication::translate("Cli", "tavorn-lite-cli: no machine %1 among the selected runs\n")
                          .arg(options.reference));
                return ExitFailed;
            }
            return Deliver(output, FleetOutput(stored.runs, options, store)) ? ExitAllRan : ExitFailed;
        }
        QStringList warnings;
        QStringList notes;
        const bool written = WriteHistory(store, HistoryQuery(options), options.format, output, warnings, notes);
        // Notes and warnings are printed before the outcome is looked at, so they appear even when
        // writing failed.
        for (const QString& note : notes) Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(note));
        for (const QString& warning : warnings) Print(stderr, warning + QLatin1Char('\n'));
        // Each warning counts as one unreadable run, so three warnings report three runs. They do
        // not change the exit code.
        const int unreadable = static_cast<int>(warnings.size());
        if (unreadable > 0)
            Print(stderr, QCoreApplication::translate("Cli",
                                                      "tavorn-lite-cli: %n stored run(s) could not be read (made by a "
                                                      "newer version: update TAVORN Lite)\n",
                                                      nullptr, unreadable));
        if (written) return ExitAllRan;
        Print(stderr, QCoreApplication::translate("Cli", "tavorn-lite-cli: cannot write the results to %1: %2\n")
                          .arg(output.Name(), output.Error()));
        return ExitFailed;
    } catch (const std::exception& error) {
        Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(QString::fromUtf8(error.what())));
        return ExitFailed;
    }
}

// The store is opened only when a run set selects stored runs.
int CompareCommand(const CliOptions& options, const std::optional<StoreAddress>& chosen, ResultsTarget& output) {
    // Declared outside the lambda because the lambda returns a reference into it; the store has to
    // outlive the comparison.
    std::optional<ChosenStore> store;
    const auto opened = [&]() -> const RunStore& {
        // Only the first call opens the store and imports the older history; later calls return
        // the same object.
        if (!store) {
            store.emplace(chosen);
            ImportOlderHistory(*store);
        }
        return *store;
    };
    // A copy, because the options are constant and the colour decision depends on the terminal and
    // the environment.
    CliOptions shown = options;
    // The terminal test passes only when no output file is named and stdout is a terminal, so text
    // sent to a file or a pipe does not count as terminal output.
    shown.coloured = UseColour(options.colour, options.output.isEmpty() && isatty(STDOUT_FILENO) == 1,
                               qgetenv("NO_COLOR"), qgetenv("TERM"));
    const RunSetComparison compared = CompareRunSets(shown, opened);
    for (const QString& note : compared.notes) Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(note));
    // An error ends the command before anything is delivered, with the exit code the comparison
    // chose.
    if (!compared.error.isEmpty()) {
        Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(compared.error));
        return compared.exitCode;
    }
    return Deliver(output, compared.output) ? compared.exitCode : ExitFailed;
}

// The files' runs into the store. A server is written to directly, not through the pending runs: the files
// themselves are kept for another try, and the counts are the server's own.
int ImportCommand(const CliOptions& options, const std::optional<StoreAddress>& chosen, ResultsTarget& output) {
    // Exactly one of the two is filled. Both live until the function returns, so the reference to
    // the chosen one stays valid, and the casts give both branches the common type RunStore.
    std::optional<SqlRunStore> server;
    std::optional<ChosenStore> local;
    RunStore& store = chosen && chosen->IsServer() ? static_cast<RunStore&>(server.emplace(*chosen))
                                                   : static_cast<RunStore&>(local.emplace(chosen));
    if (local) ImportOlderHistory(*local);
    const FilesImport imported = ImportFiles(options.importFiles, store);
    // Quiet hides the notes of a clean import only; after an unreadable file or a store failure
    // they are printed anyway.
    if (!options.quiet || imported.unreadable || imported.storeFailed)
        for (const QString& note : imported.notes) Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(note));
    // The checks run in order of precedence: undelivered output first, then a store failure, then
    // unreadable files. With a required store, a failed store and an unreadable file together give
    // ExitNoStore.
    if (!Deliver(output, ImportOutput(imported.total, options.format))) return ExitFailed;
    if (imported.storeFailed) return options.requireStore ? ExitNoStore : ExitFailed;
    return imported.unreadable ? ExitFailed : ExitAllRan;
}

// The tests through the engine, with the console as its listener; a window exists only for drawing tests.
int RunTests(const CliOptions& options, const TestSelection& selection, ChosenStore& store, ResultsTarget& output) {
    // Builds the platform objects on the stack, joins them to the engine and the listener, runs
    // the tests and delivers the runs that ended. Objects declared earlier outlive those that
    // refer to them, so the order of the declarations matters.
    StderrConsole console(options.quiet);
    MonotonicClock clock;
    QtWorkerThreads threads;
    QtSettingsStore storedSettings;
    // A relative folder is fixed against the current directory: "bench" started in /tmp becomes
    // /tmp/bench. For an empty option the value goes unused, because the stored settings are
    // chosen below.
    const QString workDir = QDir(options.workDir).absolutePath();
    WorkDirSettings workDirSettings(storedSettings, workDir);
    SettingsStore& settings = options.workDir.isEmpty() ? static_cast<SettingsStore&>(storedSettings) : workDirSettings;
    LinuxDrives linuxDrives(settings);
    MemoryFsDrives drives(linuxDrives);
    // This state serves only to read the work drive; the engine has its own.
    RunState location;
    ReadWorkDrive(settings, location);
    const WorkLocationNames names(location.workDrive, drives.LocalPath(location.workDrive));
    // Only a folder named on the command line is checked for lying in memory. The refusal comes
    // before a window or the engine exists; with memory file systems allowed, a note is left
    // instead.
    if (!options.workDir.isEmpty() && drives.InMemory(location.workDrive)) {
        if (!options.allowMemoryFs) {
            Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(drives.RefusalText(location.workDrive, workDir)));
            return ExitFailed;
        }
        console.Note(drives.NoteText(location.workDrive, workDir));
    }
    PosixWorkFileSystem files;
    LinuxFileStorage storage;
    LinuxProcessorFacts processor;
    RunSpanCpuFacts cpu(processor);
    LinuxSystemFacts system;
    LinuxUserFacts user;
    LinuxProcessorSet processors;
    LinuxConditions conditions;
    StdCopyThreads copies;
    // Filled only when drawing tests will run, since it brings a window. It is declared before the
    // frame, which keeps using that window.
    std::optional<DrawingBackend> drawing;
    if (selection.drawing) drawing.emplace();
    EventLoopFrame eventLoop;
    // With no window the plain event loop serves as the frame. The lambda lets the frame see a
    // signal that has already arrived.
    ConsoleFrame frame(drawing ? static_cast<WindowFrame&>(drawing->window) : eventLoop,
                       [] { return InterruptSignals::Received() != 0; });
    const MachinePorts machine{.cpu = cpu,
                               .processor = processor,
                               .system = system,
                               .user = user,
                               .processors = processors,
                               .conditions = conditions};
    const WorkLocationPorts workLocation{.settings = settings, .drives = drives, .files = files, .storage = storage};
    if (!options.noHistory) ImportOlderHistory(store);  // --no-history touches no store
    // The same pointer goes to the engine and to the signal callback below, so a null here turns
    // off storing in both.
    RunStore* kept = options.noHistory ? nullptr : &store;
    // The drawing ports are null when no window was made.
    RunEngine engine({clock, machine, workLocation, kept, ReadMachineIdentity()},
                     {frame, clock, threads, copies, workLocation, drawing ? &drawing->ports : nullptr});
    // The planned total covers warm-ups as well: 4 tests with 3 repeats and 1 warm-up make 16.
    ConsoleRun run(console, selection.run, SelectedCount(selection.run) * (options.repeat + options.warmup),
                   options.repeat + options.warmup);
    engine.AddListener(run);
    // When the text holds a path under the drive, the translated path already tells the user the
    // folder. Otherwise the text is unchanged, and the work location is added on a line of its
    // own.
    run.explain = [&names](const QString& text) {
        const QString named = names.InFolder(text);
        return named == text ? text + QStringLiteral("\ntavorn-lite-cli: ") + names.Describe() : named;
    };
    // Gives the listener a record of the unfinished run, with the clock measured up to now.
    run.recordSoFar = [&engine, &cpu] { return engine.RecordSoFar(cpu.ClockMHzSoFar()); };
    QtDesktop windowDesktop;
    ConsoleDesktop desktop(windowDesktop, console);
    LinuxReportFile reportFile;
    Report report(run, workLocation, machine, desktop, reportFile, engine.State());
    // Without the report option the hook stays unset.
    if (options.report) run.afterCompleteRun = [&report] { report.ReportClick(); };
    // The first signal only requests a stop, so the run can return normally and its results take
    // the usual way out.
    frame.onInterrupt = [&engine] { engine.RequestStop(); };
    // What a second signal still delivers: the runs so far and the finished tests of this one.
    InterruptSignals::Install(options.quiet ? nullptr : Acknowledgement, [&](int signal) {
        // Closing yields the ended runs and, if a test run was under way, its partial record,
        // which is stored and then delivered after the others.
        ConsoleRun::Runs runs = run.Close();
        if (runs.inProgress) {
            Keep(kept, *runs.inProgress);
            runs.ended.append(*runs.inProgress);
        }
        const bool delivered = Deliver(output, Results(options, runs.ended));
        // The process leaves through _exit, which runs no destructors, so the work files have to
        // be removed explicitly. The code is 128 plus the signal, such as 130 for SIGINT (2),
        // unless the results could not be written.
        LiveWorkFiles::RemoveAllNow();
        ::_exit(delivered ? 128 + signal : ExitFailed);
    });
    cpu.MeasureClockMHz();  // starts the first run's span
    if (selection.skippedDrawing)
        console.Note(QCoreApplication::translate("Cli", "Drawing tests skipped: no display."));
    if (drawing) {
        // Centred before it is shown, so it does not jump.
        drawing->window.CentreOnScreen();
        ShowExposed(drawing->window);
    }
    // The selection is fixed for all repeats, unlike the check boxes of the main window.
    const FixedChoice chosen(selection.run);
    // Returns after the last repeat or after a stop; stopRequested reads the same signal state as
    // the frame.
    const bool complete = engine.Run({.tests = chosen,
                                      .repeat = options.repeat,
                                      .warmup = options.warmup,
                                      .copies = options.threads,
                                      .stopRequested = [] { return InterruptSignals::Received() != 0; },
                                      .tags = options.tags});
    if (drawing) drawing->window.hide();
    console.EndStatus();

    // Only ended runs are delivered here.
    const QList<RunRecord> runs = run.Close().ended;
    if (!Deliver(output, Results(options, runs))) return ExitFailed;
    const QString runsText = RunsText(static_cast<int>(runs.size()));
    console.Note((complete ? QCoreApplication::translate("Cli", "Finished %1")
                           : QCoreApplication::translate("Cli", "Stopped with %1 kept"))
                     .arg(runsText) +
                 QCoreApplication::translate("Cli", "; results written to %1.").arg(output.Name()));
    const QString warnings = WarningsText(runs);
    if (!warnings.isEmpty()) console.Note(warnings);
    // Checked before completeness, because an interrupted run is usually incomplete too and would
    // otherwise report ExitFailed. SIGTERM (15) gives 143, even though the results were written.
    if (const int signal = InterruptSignals::Received()) return 128 + signal;
    if (!complete || run.ErrorShown()) return ExitFailed;
    // A store failure changes the exit code only when the user required the store.
    return options.requireStore && run.StoreFailed() ? ExitNoStore : ExitAllRan;
}

// A usage error found before the program's application exists, in the desktop's language: the check that
// found it runs again once its texts can be translated.
int TranslatedUsageFailure(char** argv, const std::function<UsageError()>& check) {
    // Translators need an application object. This one lives only until the return, and the caller
    // returns straight after, so no second application is made. The check is passed as a function
    // because its text must be built after the translations are in place.
    int qtArgc = 1;
    QCoreApplication core(qtArgc, argv);
    InstallTranslations(core);
    return UsageFailure(check());
}

// Help, version, the test list or a usage error, in the desktop's language: the command line is parsed
// again once its texts can be translated.
int AnswerWithoutRunning(const QStringList& arguments, char** argv) {
    int qtArgc = 1;
    QCoreApplication core(qtArgc, argv);
    InstallTranslations(core);
    // The first parse made its error text without translations, so its result cannot be reused
    // here.
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (parsed.error) return UsageFailure(*parsed.error);
    const CliOptions& options = parsed.options;
    // With several of these options given, help wins over version, and version over the test list.
    Print(stdout, options.help      ? HelpText()
                  : options.version ? QStringLiteral("tavorn-lite-cli %1\n").arg(ProgramVersionNumber())
                                    : TestListText());
    return ExitAllRan;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    // The arguments are in the locale's encoding; the program name is left out.
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    const CliOptions& options = parsed.options;
    if (parsed.error || options.help || options.version || options.list) return AnswerWithoutRunning(arguments, argv);

    if (!EnsureHome()) {
        Print(stderr, QStringLiteral("tavorn-lite-cli: %1\n").arg(NoHomeText()));
        return ExitFailed;
    }
    const StoreOfSettings named = NamedStore(options.store);
    // An error in the store address is reported before the display is probed or the output opened.
    if (!named.error.isEmpty())
        return TranslatedUsageFailure(argv, [&] { return UsageError{NamedStore(options.store).error}; });
    const std::optional<StoreAddress>& chosen = named.address;
    // Only a window connects to the display: one is made for the drawing tests, and the report reads it.
    const bool display = !options.history && !options.import && options.compare.isEmpty() &&
                         (AsksForDrawing(options) || options.report) && DisplayReachable();
    // The selection depends on whether a display can be reached, so that is settled first.
    const TestSelection selection = SelectTests(options, display);
    if (selection.error) return TranslatedUsageFailure(argv, [&] { return *SelectTests(options, display).error; });

    LinuxOutputFile outputFile;
    ResultsTarget output(options.output, outputFile);
    // Opened before any test runs, so a target that cannot be written is reported at once and not
    // after a long measurement.
    if (!output.Open()) {
        Print(stderr, QCoreApplication::translate("Cli", "tavorn-lite-cli: cannot write the results to %1: %2\n")
                          .arg(output.Name(), output.Error()));
        return ExitFailed;
    }
    // Installed before the application is constructed, so that warnings raised during its
    // construction are filtered as well.
    if (options.quiet) qtHandler = qInstallMessageHandler(QuietMessages);

    int qtArgc = 1;  // the command line is this program's own, not the toolkit's
    // Comparing, importing and listing need no window system, so a core application is enough.
    if (!options.compare.isEmpty()) {
        QCoreApplication core(qtArgc, argv);
        InstallTranslations(core);
        return CompareCommand(options, chosen, output);
    }
    if (options.import) {
        QCoreApplication core(qtArgc, argv);
        InstallTranslations(core);
        return ImportCommand(options, chosen, output);
    }
    if (options.history) {
        QCoreApplication core(qtArgc, argv);
        InstallTranslations(core);
        ChosenStore store(chosen);
        return PrintHistory(options, store, output);
    }
    // Without drawing tests or a report, a run needs no graphical application either.
    if (!selection.drawing && !options.report) {
        QCoreApplication core(qtArgc, argv);
        InstallTranslations(core);
        ChosenStore store(chosen);
        return RunTests(options, selection, store, output);
    }
    // A report without a display reads the screen facts without a connection, on Qt's offscreen platform.
    if (!display) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is constructed, so the variable above has to be set
    // before it.
    QApplication app(qtArgc, argv);
    QApplication::setApplicationDisplayName(AboutProductName);
    InstallTranslations(app);
    // Done before RunTests creates the drawing window.
    InstallFontSubstitutions();
    ChosenStore store(chosen);
    return RunTests(options, selection, store, output);
}
