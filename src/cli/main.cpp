#include "backends/WindowBackend.h"
#include "cli/CapturedHistory.h"
#include "cli/CliOptions.h"
#include "cli/CliResults.h"
#include "cli/CliRunner.h"
#include "cli/ConsoleBoxes.h"
#include "cli/ConsoleDesktop.h"
#include "cli/ConsoleFrame.h"
#include "cli/ProgressControls.h"
#include "cli/StderrConsole.h"
#include "cli/WorkDirSettings.h"
#include "core/AboutFacts.h"
#include "core/MainWindowLogic.h"
#include "core/formats/ResultsCsv.h"
#include "core/history/RunRecordJson.h"
#include "gui/FontFaces.h"
#include "gui/QtMainWindow.h"
#include "linux/DisplayConnection.h"
#include "linux/InterruptSignals.h"
#include "linux/LinuxDrives.h"
#include "linux/LinuxHistoryFile.h"
#include "linux/MonotonicClock.h"
#include "linux/PosixWorkFileSystem.h"
#include "linux/QtDesktop.h"
#include "linux/QtSettingsStore.h"
#include "linux/QtWorkerThreads.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QWindow>

#include <cstdio>
#include <optional>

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

int SelectedCount(const TestSet& tests) { return static_cast<int>(std::count(tests.begin(), tests.end(), true)); }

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

// The tests through the window's own logic on the console backend; the window shows only for drawing.
int RunTests(const CliOptions& options, const TestSelection& selection, QFile& output) {
    StderrConsole console(options.quiet);
    QtMainWindow window;
    ProgressControls controls(window, console, SelectedCount(selection.run) * (options.repeat + options.warmup));
    ConsoleFrame frame(window, [] { return InterruptSignals::Received() != 0; });
    ConsoleBoxes boxes(console);
    MonotonicClock clock;
    QtWorkerThreads threads;
    QtSettingsStore storedSettings;
    WorkDirSettings workDirSettings(storedSettings, QDir(options.workDir).absolutePath());
    SettingsStore& settings = options.workDir.isEmpty() ? static_cast<SettingsStore&>(storedSettings) : workDirSettings;
    LinuxDrives drives(settings);
    QtDesktop windowDesktop;
    ConsoleDesktop desktop(windowDesktop, console);
    PosixWorkFileSystem files;
    WindowBackend backend(window, clock);
    LinuxHistoryFile storedHistory;
    CapturedHistory history(options.noHistory ? nullptr : &storedHistory);
    NoResultsWindow results;
    const ProgramPorts ports = backend.Ports({.controls = controls, .frame = frame, .boxes = boxes}, results, clock,
                                             threads, {.settings = settings, .drives = drives, .files = files, .storage = backend.storage},
                                             desktop, history);

    MainWindowLogic form(ports);
    frame.onInterrupt = [&form] { form.StopClick(); };
    InterruptSignals::Install();
    form.Created();
    if (selection.skippedDrawing) console.Note(QStringLiteral("Drawing tests skipped: no display."));
    if (selection.drawing) {
        window.CentreOnScreen();
        ShowExposed(window);
    }
    CliRunner runner(controls, form);
    const bool complete = runner.Run({selection.run, options.repeat, options.report, options.warmup, &history});
    window.hide();
    console.EndStatus();

    const QList<RunRecord> runs = RunsOfLines(history.Appended());
    output.write(Results(options, runs));
    output.flush();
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

    const bool display = DisplayReachable();
    const TestSelection selection = SelectTests(options, display);
    if (selection.error) return UsageFailure(*selection.error);

    QFile output(options.output);
    const bool opened = options.output.isEmpty() ? output.open(stdout, QIODevice::WriteOnly)
                                                 : output.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!opened) {
        Print(stderr, QStringLiteral("tavorn-lite-cli: cannot write %1: %2\n").arg(options.output, output.errorString()));
        return ExitFailed;
    }

    // Without a display the window's objects still exist, on Qt's offscreen platform; they are never shown.
    if (!display) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;  // the command line is this program's own, not the toolkit's
    QApplication app(qtArgc, argv);
    QApplication::setApplicationDisplayName(AboutProductName);
    InstallFontSubstitutions();
    return RunTests(options, selection, output);
}
