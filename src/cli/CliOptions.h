#pragma once

#include "cli/TerminalColour.h"
#include "core/TestCatalog.h"
#include "core/formats/ResultFormats.h"
#include "core/history/RunTags.h"
#include "core/stats/VerdictRules.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The command line as given; what it selects is decided once the display is known (SelectTests).
struct CliOptions {
    TestSet namedTests{};  // tests asked for by name
    bool allTests = true;  // no --tests, or "all" among them
    int repeat = 1;
    int threads = 0;  // copies of the all-core tests; 0: one per usable processor
    int warmup = 0;   // unrecorded runs before the series
    QString workDir;
    bool allowMemoryFs = false;            // --work-dir may lie on a memory file system
    const ResultFormat* format = nullptr;  // nullptr: the table
    QString output;
    bool report = false;
    bool noHistory = false;
    bool quiet = false;
    bool list = false;
    bool help = false;
    bool version = false;
    // --history: print stored runs instead of running tests
    bool history = false;
    QString store;  // a results store other than the local one: postgresql://... or a SQLite file
    QString machine;
    QDateTime since;
    int last = 0;
    RunTags tags;  // --tag: the runs' labels, or with --history the labels selected
    // --import FILE...: the runs of these files go into the store instead of running tests
    bool import = false;
    QStringList importFiles;
    bool requireStore = false;  // a run or import that could not reach the chosen store exits with ExitNoStore
    // --compare BASELINE CANDIDATE: two files of runs compared test by test instead of running tests
    QStringList compare;
    // the verdicts' rules, for --compare and the fleet page
    double noise = DefaultNoise;      // --noise, in percent on the command line
    double maxBusy = DefaultMaxBusy;  // --max-busy CPU
    bool includeBusy = false;         // --include-busy
    bool failIfSlower = false;
    QString reference;  // --reference machine:ID|HOST|NAME: the fleet page's reference machine, without "machine:"
    ColourChoice colour = ColourChoice::Auto;  // --color
    bool coloured = false;                     // the verdicts are coloured: the choice for where the output goes

    VerdictRules Rules() const { return {noise, maxBusy, includeBusy}; }
};

// A command line the program cannot run: its message, shown with the usage line, exit code 2.
struct UsageError {
    QString message;
};

struct ParsedCommandLine {
    CliOptions options;
    std::optional<UsageError> error;
};

constexpr int ExitAllRan = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
constexpr int ExitNoStore = 3;  // --require-store: the chosen store did not take a run (kept pending for a server)
constexpr int ExitSlower = 4;   // --compare --fail-if-slower: a test of the candidate is slower
constexpr int MaxRepeat = 1000;
constexpr int MaxLast = 1000000;
constexpr int MaxThreads = 65536;

// The arguments after the program name; "--name value" and "--name=value" alike.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// The tests a run does: the named ones, or every main-window test that can run here. Without a display the drawing
// tests drop out of "every test" (skippedDrawing tells the caller to say so); named, they are an error.
struct TestSelection {
    TestSet run{};
    bool skippedDrawing = false;
    bool drawing = false;  // a drawing test is among them: the window has to show
    std::optional<UsageError> error;
};
TestSelection SelectTests(const CliOptions& options, bool displayReachable);
// Whether the options name a drawing test, or all tests: only then is the display asked for.
bool AsksForDrawing(const CliOptions& options);

QString UsageLine();
// The usage line, then each option in one line.
QString HelpText();
// Each test's --tests name beside its title, then "all".
QString TestListText();
