/*
 * Turns the arguments into a CliOptions or the first usage error, chooses the tests to run, and
 * holds the usage, help and list texts. ParseCommandLine looks each option up in two tables: Flags
 * leads to a bool member to set, ValueOptions to a parser that checks the text and writes it into
 * the options. A parser returns nothing on success and a UsageError otherwise, which ends the
 * loop. Conflict judges combinations only once everything is read, so the order of the options
 * does not matter to it. SelectTests and AsksForDrawing then work on the finished options.
 */
#include "cli/CliOptions.h"

#include "core/TestCatalog.h"
#include "core/stats/NoiseSetting.h"

#include <QCoreApplication>

#include <functional>
#include <map>

namespace {

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

std::optional<UsageError> ParseTests(const QString& list, CliOptions& options) {
    // Each --tests starts from nothing, so the last one given wins: "--tests text --tests read"
    // selects only "read".
    options.allTests = false;
    options.namedTests.fill(false);
    const QStringList names = list.split(QLatin1Char(','));
    for (const QString& name : names) {
        // "all" does not end the list: "all,memory" sets both the flag and the name. SelectTests
        // needs the two apart, because it is stricter with a named test.
        if (name == QStringLiteral("all")) {
            options.allTests = true;
            continue;
        }
        // The split keeps empty parts, so a trailing comma makes an empty name that is looked up
        // like the others.
        const TestEntry* test = FindTest(name);
        if (test == nullptr)
            return UsageError{QCoreApplication::translate("Cli", "unknown test %1 (see --list)").arg(Quoted(name))};
        options.namedTests[test->Index()] = true;
    }
    return std::nullopt;
}

// A whole number from min to max.
std::optional<UsageError> ParseCount(const QString& option, const QString& text, int min, int max, int& target) {
    // toInt also fails on an empty text, a fraction and a number too large for an int, so these
    // get the same message as a value out of range. The target is written only after the check and
    // keeps its default otherwise.
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < min || value > max)
        return UsageError{QCoreApplication::translate("Cli", "%1 takes a whole number from %2 to %3, not %4")
                              .arg(option)
                              .arg(min)
                              .arg(max)
                              .arg(Quoted(text))};
    target = value;
    return std::nullopt;
}

// The table, or a format the results are written in.
std::optional<UsageError> ParseFormat(const QString& text, CliOptions& options) {
    // Collects the names for the error message while it looks for a match, so a format added to
    // WrittenFormats is accepted and listed without a change here. The table is not a written
    // format and has no ResultFormat; a null format stands for it.
    QStringList names{QStringLiteral("table")};
    for (const ResultFormat* format : WrittenFormats()) {
        names << format->name;
        if (format->name == text) options.format = format;
    }
    if (text == names.front() || options.format) return std::nullopt;
    // The last name is taken off for the "or": table, json and csv would read "table, json or
    // csv".
    const QString last = names.takeLast();
    return UsageError{QCoreApplication::translate("Cli", "--format takes %1 or %2, not %3")
                          .arg(names.join(QStringLiteral(", ")), last, Quoted(text))};
}

std::optional<UsageError> ParseColour(const QString& text, CliOptions& options) {
    // The match is exact, so "Always" is refused.
    static const std::map<QString, ColourChoice> choices{{QStringLiteral("auto"), ColourChoice::Auto},
                                                         {QStringLiteral("always"), ColourChoice::Always},
                                                         {QStringLiteral("never"), ColourChoice::Never}};
    const auto found = choices.find(text);
    if (found == choices.end())
        return UsageError{
            QCoreApplication::translate("Cli", "--color takes auto, always or never, not %1").arg(Quoted(text))};
    options.colour = found->second;
    return std::nullopt;
}

std::optional<UsageError> NonEmptyPath(const QString& option, const QString& text, QString& target) {
    // An empty text comes from "--output=" or from an empty argument, such as an unset shell
    // variable in quotes.
    if (text.isEmpty()) return UsageError{QCoreApplication::translate("Cli", "%1 needs a path").arg(option)};
    target = text;
    return std::nullopt;
}

std::optional<UsageError> ParseLast(const QString& text, CliOptions& options) {
    bool ok = false;
    // A text that is not a number leaves 0 here, which the check below refuses. As 0 can never be
    // given, Conflict can read it as "no --last".
    options.last = text.toInt(&ok);
    if (!ok || options.last < 1 || options.last > MaxLast)
        return UsageError{QCoreApplication::translate("Cli", "--last takes a whole number from 1 to %1, not %2")
                              .arg(MaxLast)
                              .arg(Quoted(text))};
    return std::nullopt;
}

// A day (from its local midnight) or a moment, as ISO 8601 writes them. Qt reads the day of a moment as a
// day too ("2026-12-17T23:59:59Z"), so only a text of a day's length is taken as one.
std::optional<UsageError> ParseSince(const QString& text, CliOptions& options) {
    constexpr qsizetype DayLength = 10;
    // "2026-12-01" has 10 characters and is a day; "2026-12-17T23:59:59Z" has 20 and goes on as a
    // moment, where reading it as a day would bring in the runs of the whole 17th.
    const QDate day = text.size() == DayLength ? QDate::fromString(text, Qt::ISODate) : QDate();
    // A day starts at midnight in the local time zone. A moment ending in Z is UTC, and one
    // without an offset is local time. A text of 10 characters that is no date is tried as a
    // moment as well before it is refused.
    options.since = day.isValid() ? day.startOfDay() : QDateTime::fromString(text, Qt::ISODate);
    if (!options.since.isValid())
        return UsageError{
            QCoreApplication::translate("Cli", "--since takes a date such as 2026-12-01, not %1").arg(Quoted(text))};
    return std::nullopt;
}

std::optional<UsageError> ParseNoise(const QString& text, CliOptions& options) {
    const std::optional<double> noise = NoiseFromPercent(text);
    if (!noise)
        return UsageError{
            QCoreApplication::translate("Cli", "--noise takes a percentage from 0 to 50, not %1").arg(Quoted(text))};
    options.noise = *noise;
    return std::nullopt;
}

// Other programs' CPUs: a processor count, fractions allowed.
std::optional<UsageError> ParseMaxBusy(const QString& text, CliOptions& options) {
    bool ok = false;
    const double cpus = text.trimmed().toDouble(&ok);
    if (!ok || !(cpus >= 0 && cpus <= MaxThreads))
        return UsageError{QCoreApplication::translate("Cli", "--max-busy takes a number of CPUs such as 0.25, not %1")
                              .arg(Quoted(text))};
    options.maxBusy = cpus;
    return std::nullopt;
}

std::optional<UsageError> NonEmpty(const QString& option, const QString& text, QString& target) {
    // The twin of NonEmptyPath for values that are not paths; only the message differs.
    if (text.isEmpty()) return UsageError{QCoreApplication::translate("Cli", "%1 needs a value").arg(option)};
    target = text;
    return std::nullopt;
}

std::optional<UsageError> ParseTagOption(const QString& text, CliOptions& options) {
    // The text may hold its own equals sign after the key, as ParseCommandLine splits
    // "--tag=os=linux" at the first one and hands on "os=linux".
    const auto tag = ParseTag(text);
    if (!tag)
        return UsageError{QCoreApplication::translate(
                              "Cli", "--tag takes KEY=VALUE, a key of letters, digits, '.', '_' or '-', not %1")
                              .arg(Quoted(text))};
    options.tags.insert(tag->first, tag->second);
    return std::nullopt;
}

// The fleet page's reference: a machine as --compare's run sets name one.
std::optional<UsageError> ParseReference(const QString& text, CliOptions& options) {
    const QString prefix = QStringLiteral("machine:");
    // "machine:" with nothing after it is refused too; "machine:lab-007" leaves "lab-007" as the
    // reference.
    if (!text.startsWith(prefix) || text.size() == prefix.size())
        return UsageError{
            QCoreApplication::translate("Cli", "--reference takes machine:ID|HOST|NAME, not %1").arg(Quoted(text))};
    options.reference = text.mid(prefix.size());
    return std::nullopt;
}

// The null test must come first: without a written format, as for the table, there is no name to
// compare.
bool WritesPage(const CliOptions& options) { return options.format && options.format->name == QStringLiteral("html"); }

using ValueOption = std::function<std::optional<UsageError>(const QString&, CliOptions&)>;

// Built on the first call and shared by later ones. Parsers that serve several options are wrapped
// in a lambda, which supplies the option's name for the message and the member to fill. A new
// option with a value needs an entry here and its lines in UsageLine and HelpText, which are not
// made from this table.
const std::map<QString, ValueOption>& ValueOptions() {
    static const std::map<QString, ValueOption> options{
        {QStringLiteral("--tests"), ParseTests},
        {QStringLiteral("--repeat"),
         [](const QString& text, CliOptions& o) {
             return ParseCount(QStringLiteral("--repeat"), text, 1, MaxRepeat, o.repeat);
         }},
        {QStringLiteral("--warmup"),
         [](const QString& text, CliOptions& o) {
             // Unlike --repeat, 0 is allowed and means no warm-up.
             return ParseCount(QStringLiteral("--warmup"), text, 0, MaxRepeat, o.warmup);
         }},
        {QStringLiteral("--threads"),
         [](const QString& text, CliOptions& o) {
             return ParseCount(QStringLiteral("--threads"), text, 1, MaxThreads, o.threads);
         }},
        {QStringLiteral("--format"), ParseFormat},
        {QStringLiteral("--color"), ParseColour},
        {QStringLiteral("--work-dir"),
         [](const QString& text, CliOptions& o) {
             return NonEmptyPath(QStringLiteral("--work-dir"), text, o.workDir);
         }},
        {QStringLiteral("--output"),
         [](const QString& text, CliOptions& o) { return NonEmptyPath(QStringLiteral("--output"), text, o.output); }},
        {QStringLiteral("--store"),
         [](const QString& text, CliOptions& o) { return NonEmpty(QStringLiteral("--store"), text, o.store); }},
        {QStringLiteral("--machine"),
         [](const QString& text, CliOptions& o) { return NonEmpty(QStringLiteral("--machine"), text, o.machine); }},
        {QStringLiteral("--since"), ParseSince},
        {QStringLiteral("--last"), ParseLast},
        {QStringLiteral("--noise"), ParseNoise},
        {QStringLiteral("--max-busy"), ParseMaxBusy},
        {QStringLiteral("--tag"), ParseTagOption},
        {QStringLiteral("--reference"), ParseReference},
    };
    return options;
}

// Maps a name to the member it sets, so that two spellings can share one: "-h" and "--help" both
// set help. Options listed here take no value.
const std::map<QString, bool CliOptions::*>& Flags() {
    static const std::map<QString, bool CliOptions::*> flags{
        {QStringLiteral("--report"), &CliOptions::report},
        {QStringLiteral("--no-history"), &CliOptions::noHistory},
        {QStringLiteral("--quiet"), &CliOptions::quiet},
        {QStringLiteral("--list"), &CliOptions::list},
        {QStringLiteral("--help"), &CliOptions::help},
        {QStringLiteral("--version"), &CliOptions::version},
        {QStringLiteral("-h"), &CliOptions::help},
        {QStringLiteral("-V"), &CliOptions::version},
        {QStringLiteral("--allow-memory-fs"), &CliOptions::allowMemoryFs},
        {QStringLiteral("--history"), &CliOptions::history},
        {QStringLiteral("--fail-if-slower"), &CliOptions::failIfSlower},
        {QStringLiteral("--include-busy"), &CliOptions::includeBusy},
        {QStringLiteral("--import"), &CliOptions::import},
        {QStringLiteral("--require-store"), &CliOptions::requireStore},
    };
    return flags;
}

// Options that do not go together, or an option without the one it goes with.
std::optional<UsageError> Conflict(const CliOptions& o) {
    // The message is translated here, at run time. QT_TRANSLATE_NOOP around each literal below
    // only marks it for Qt's extraction tool, which could not find it through the variable. The
    // checks run from top to bottom and the first that fails is the one reported.
    const auto error = [](const char* text) { return UsageError{QCoreApplication::translate("Cli", text)}; };
    // --compare's store selections take --since and --last as well
    if (!o.history && (!o.machine.isEmpty() || ((o.since.isValid() || o.last > 0) && o.compare.isEmpty())))
        return error(QT_TRANSLATE_NOOP("Cli", "--machine, --since and --last select runs for --history"));
    if (o.compare.isEmpty() && o.failIfSlower)
        return error(QT_TRANSLATE_NOOP("Cli", "--fail-if-slower goes with --compare"));
    // Judged by comparing with the defaults, so giving --noise or --max-busy its default value
    // counts as not giving it and raises no error in any mode.
    const bool rulesGiven = o.noise != DefaultNoise || o.maxBusy != DefaultMaxBusy || o.includeBusy;
    if (rulesGiven && o.compare.isEmpty() && !(o.history && WritesPage(o)))
        return error(QT_TRANSLATE_NOOP(
            "Cli", "--noise, --max-busy and --include-busy go with --compare or --history --format html"));
    if (!o.compare.isEmpty() && o.history)
        return error(QT_TRANSLATE_NOOP("Cli", "--compare and --history do not go together"));
    // A null format passes, as that is the table.
    if (!o.compare.isEmpty() && o.format && o.format->name != QStringLiteral("json") && !WritesPage(o))
        return error(QT_TRANSLATE_NOOP("Cli", "--compare writes a table, json or html"));
    if (!o.reference.isEmpty() && !(o.history && WritesPage(o)))
        return error(QT_TRANSLATE_NOOP("Cli", "--reference goes with --history --format html"));
    // Together with the check of --compare against --history above, this leaves at most one of the
    // three modes.
    if (o.import && (o.history || !o.compare.isEmpty()))
        return error(QT_TRANSLATE_NOOP("Cli", "--import, --history and --compare do not go together"));
    // Relies on importFiles having been filled before Conflict is called.
    if (o.import && o.importFiles.isEmpty()) return error(QT_TRANSLATE_NOOP("Cli", "--import needs at least one file"));
    if (o.import && o.format && o.format->name != QStringLiteral("json"))
        return error(QT_TRANSLATE_NOOP("Cli", "--import writes a table or json"));
    // With --history the labels select stored runs, and without a mode they mark the new ones; the
    // other two modes have no use for them.
    if (!o.tags.isEmpty() && (o.import || !o.compare.isEmpty()))
        return error(QT_TRANSLATE_NOOP("Cli", "--tag labels the runs, or selects them for --history"));
    if (o.requireStore && o.noHistory)
        return error(QT_TRANSLATE_NOOP("Cli", "--require-store and --no-history do not go together"));
    return std::nullopt;
}

}  // namespace

// The program's own name must not be among the arguments: it would be taken for an operand and
// refused.
ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    ParsedCommandLine parsed;
    QStringList operands;       // files for --import; the program takes none otherwise
    bool optionsEnded = false;  // after "--" every argument is an operand
    // Ends at the first error, so one mistake gives one message.
    for (qsizetype i = 0; i < arguments.size() && !parsed.error; ++i) {
        const QString& argument = arguments[i];
        // The first "--" only switches the mode. A second one is an operand like everything after
        // the first, which is how a file whose name starts with a dash can be imported.
        if (optionsEnded || argument == QStringLiteral("--")) {
            if (optionsEnded) operands << argument;
            optionsEnded = true;
            continue;
        }
        // Only the first equals sign separates name and value. An operand such as "a=b.json" is
        // split here too, but as "a" is no option, the whole argument is kept further down.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        // Handled apart from the tables because it takes two values. The whole argument is
        // compared, so "--compare=a" does not match and ends as an unknown option.
        if (argument == QStringLiteral("--compare")) {
            // Both values must exist: for "--compare a" alone i is 0 and the size 2, so 0 + 2 >= 2
            // is an error. They are taken as they stand, even when they begin with a dash.
            if (i + 2 >= arguments.size())
                parsed.error =
                    UsageError{QCoreApplication::translate("Cli", "--compare takes two run sets: BASELINE CANDIDATE")};
            else
                parsed.options.compare = {arguments[i + 1], arguments[i + 2]};
            // Steps over both run sets, which would otherwise be read as operands.
            i += 2;
        } else if (const auto flag = Flags().find(name); flag != Flags().end() && equals < 0) {
            // A flag written with a value, such as "--quiet=1", does not come here. It falls
            // through to the "takes no value" branch, where the iterator found in this condition
            // is still in scope.
            parsed.options.*flag->second = true;
        } else if (const auto option = ValueOptions().find(name); option != ValueOptions().end()) {
            // The value is what follows the equals sign or else the next argument, whatever it
            // looks like: "--output --quiet" writes to a file named "--quiet". "--output=" does
            // have a value, an empty one, and is left to the option's parser.
            if (equals < 0 && i + 1 >= arguments.size())
                parsed.error = UsageError{QCoreApplication::translate("Cli", "%1 needs a value").arg(name)};
            else
                parsed.error = option->second(equals < 0 ? arguments[++i] : argument.mid(equals + 1), parsed.options);
        } else if (flag != Flags().end()) {
            // Reached only with an equals sign, since the flag without one was taken above.
            parsed.error = UsageError{QCoreApplication::translate("Cli", "%1 takes no value").arg(name)};
        } else if (argument.startsWith(QLatin1Char('-'))) {
            // A lone "-" ends here as well.
            parsed.error = UsageError{QCoreApplication::translate("Cli", "unknown option %1").arg(Quoted(argument))};
        } else {
            // Not refused yet, because --import may still follow: "a.json --import" is valid.
            operands << argument;
        }
    }
    // Operands can be judged only now that every option is known. Just the first is named.
    if (!parsed.error && !operands.isEmpty() && !parsed.options.import)
        parsed.error =
            UsageError{QCoreApplication::translate("Cli", "unexpected argument %1").arg(Quoted(operands.front()))};
    // Must come before Conflict, which checks that --import has files.
    parsed.options.importFiles = operands;
    // Skipped after an earlier error, which would be overwritten here; options read only in part
    // could also seem to conflict.
    if (!parsed.error) parsed.error = Conflict(parsed.options);
    return parsed;
}

// A test gets in by its name or through "all". By name it must be able to run, or the selection
// fails; through "all" a drawing test without a display is left out quietly and noted in
// skippedDrawing.
TestSelection SelectTests(const CliOptions& options, bool displayReachable) {
    TestSelection selection;
    for (const TestEntry& test : TestCatalog) {
        const bool named = options.namedTests[test.Index()];
        const bool drawing = test.draws;
        // Returns with the selection half filled, so the caller has to look at error before using
        // run.
        if (named && drawing && !displayReachable) {
            selection.error =
                UsageError{QCoreApplication::translate("Cli", "the %1 test needs a display, and none is reachable")
                               .arg(QLatin1String(test.key))};
            return selection;
        }
        // InWindow limits "all" only: a test outside the main window runs when it is named and not
        // otherwise.
        const bool chosen = named || (options.allTests && InWindow(test) && (!drawing || displayReachable));
        selection.run[test.Index()] = chosen;
        // True once at least one test that will really run draws, so it stays false when a missing
        // display removed them all.
        selection.drawing = selection.drawing || (chosen && drawing);
        if (options.allTests && drawing && !displayReachable && !named) selection.skippedDrawing = true;
    }
    return selection;
}

// Answers from the options alone, before it is known whether a display can be reached. "all"
// counts as asking, although SelectTests may then leave the drawing tests out; a list of names
// asks only if one of them draws.
bool AsksForDrawing(const CliOptions& options) {
    if (options.allTests) return true;
    for (const TestEntry& test : TestCatalog)
        if (test.draws && options.namedTests[test.Index()]) return true;
    return false;
}

// Not passed through translate, so it reads the same in every language. HelpText puts it in front
// of its own text.
QString UsageLine() {
    return QStringLiteral(
        "Usage: tavorn-lite-cli [--tests LIST] [--repeat N] [--warmup N] [--threads N]\n"
        "         [--work-dir DIR [--allow-memory-fs]] [--format table|json|csv|html]\n"
        "         [--output FILE] [--report] [--no-history] [--quiet] [--store URL]\n"
        "         [--tag KEY=VALUE]... [--require-store] [--list] [-h|--help]\n"
        "         [-V|--version]\n"
        "       tavorn-lite-cli --history [--store URL] [--machine ID|NAME]\n"
        "         [--since DATE] [--last N] [--tag KEY=VALUE]...\n"
        "         [--format table|json|csv|html] [--output FILE]\n"
        "         [--reference machine:ID|HOST|NAME]\n"
        "         [--noise PCT] [--max-busy CPU] [--include-busy]\n"
        "       tavorn-lite-cli --compare BASELINE CANDIDATE [--noise PCT]\n"
        "         [--max-busy CPU] [--include-busy] [--fail-if-slower]\n"
        "         [--store URL] [--since DATE] [--last N]\n"
        "         [--format table|json|html] [--output FILE] [--color WHEN]\n"
        "       tavorn-lite-cli --import FILE... [--store URL] [--require-store]\n"
        "         [--format table|json] [--output FILE]\n");
}

QString HelpText() {
    // Qt looks up a translation by the whole source text, so changing a word in one of the two
    // blocks loses that block's translation until it is renewed; the other keeps its own. No arg()
    // follows, so the percent signs stand as written. The defaults are typed out, such as 0.25 for
    // --max-busy, and must be changed by hand along with their constants.
    return UsageLine() +
           QCoreApplication::translate(
               "Cli",
               "\n"
               "  --tests LIST     tests to run, comma-separated (see --list);\n"
               "                   default: every test that can run here\n"
               "  --repeat N       run the tests N times; give median, minimum, maximum, spread\n"
               "                   and outliers\n"
               "  --warmup N       run the tests N times first without recording those runs\n"
               "  --threads N      copies the all-core tests run (default: one per processor\n"
               "                   this process may use)\n"
               "  --work-dir DIR   folder for the work files (default: the stored work drive,\n"
               "                   which is the home folder until the settings change it);\n"
               "                   refused on a memory file system (tmpfs, ramfs)\n"
               "  --allow-memory-fs  run in a --work-dir on a memory file system anyway\n"
               "  --format FORMAT  table (default), json (the history's objects), csv or html\n"
               "  --output FILE    write the results to FILE (replaced once they are complete)\n"
               "                   instead of standard output\n"
               "  --report         append each complete run's report block to the report file\n"
               "                   (beside the program when it may write there, otherwise\n"
               "                   ~/.local/share/TAVORN/tavorn-lite.txt)\n"
               "  --no-history     do not add the runs to the results history\n"
               "  --quiet          print nothing but the results and errors\n"
               "  --store URL      the results store: a SQLite file or\n"
               "                   postgresql://user@host:port/dbname?sslmode=...; passwords\n"
               "                   come from ~/.pgpass or PGPASSWORD. Without it: TAVORN_STORE,\n"
               "                   then Results/Store in ~/.config/Zuli/TAVORN.conf, then in\n"
               "                   /etc/xdg/Zuli/TAVORN.conf, then the local store\n"
               "  --require-store  exit with 3 when a run could not be added to the chosen\n"
               "                   store (a server's runs are kept pending all the same)\n"
               "  --tag KEY=VALUE  label the runs (repeatable); with --history, only the runs\n"
               "                   with every label given\n"
               "  --history        print the stored runs instead of running tests, oldest first\n"
               "                   (sends pending runs first)\n"
               "  --machine ID|NAME  only the runs of the machine with this id (or its start),\n"
               "                   host or PC name\n"
               "  --since DATE     only the runs from this date (2026-12-01) or moment\n"
               "                   (2026-12-01T08:30:00Z) on\n"
               "  --last N         only the newest N runs\n"
               "  --compare BASELINE CANDIDATE  compare two sets of runs test by test instead\n"
               "                   of running tests: each a file of runs (JSON, CSV or JSON\n"
               "                   lines), machine:ID|HOST|NAME, a machine's stored runs, or\n"
               "                   tag:KEY=VALUE, the stored runs with that label (both with\n"
               "                   --since, --last); a verdict per test from the medians' 95 %\n"
               "                   bootstrap interval over sessions and their runs needs 5 runs\n"
               "                   of each: faster or slower when the whole interval lies beyond\n"
               "                   the threshold, within noise when it lies within it, else\n"
               "                   inconclusive\n"
               "  --noise PCT      differences within PCT % are noise (default 2; also for the\n"
               "                   fleet page)\n"
               "  --max-busy CPU   leave a test's run out of the verdicts when other programs\n"
               "                   used more than CPU processors during it (default 0.25), or\n"
               "                   its load average at the start exceeded the processor count\n"
               "  --include-busy   keep such busy runs in the verdicts\n"
               "  --fail-if-slower  exit with 4 when a test of the candidate is slower\n"
               "  --color WHEN     colour the verdicts of --compare's table: auto (on a\n"
               "                   terminal, unless NO_COLOR is set), always or never\n"
               "  --import FILE... store the runs of the files (JSON, CSV or JSON lines) in the\n"
               "                   chosen store, one transaction per file, and say how many\n"
               "                   were added, already stored or refused\n"
               "  --list           list the tests and their names for --tests\n"
               "  -h, --help       print this help\n"
               "  -V, --version    print the program's version\n"
               "\n"
               "The first SIGINT, SIGTERM or SIGHUP lets the test in progress finish and starts\n"
               "no further test; a second one stops at once. Either way the finished tests are\n"
               "printed and added to the history.\n"
               "\n"
               "Exit codes: 0 every selected test ran; 1 a test, the disk check or the results\n"
               "output failed (with --compare: a file could not be read; with --import: a\n"
               "file could not be read or stored); 2 usage error; 3 --require-store and the\n"
               "chosen store did not take a run; 4 --fail-if-slower and a test is slower;\n"
               "128+N stopped by signal N (130 SIGINT, 143 SIGTERM, 129 SIGHUP).\n") +
           QCoreApplication::translate(
               "Cli",
               "\n"
               "Web pages: --format html writes one page that needs nothing else and holds its\n"
               "runs (it imports as those runs): with --compare the comparison, with --history\n"
               "the fleet (a row per machine against a reference machine), otherwise the runs'\n"
               "series.\n"
               "  --reference machine:ID|HOST|NAME  the fleet page's reference machine\n"
               "                   (default: the first the runs name)\n");
}

QString TestListText() {
    QString text;
    // Keys are padded to 12 characters so that the names line up; a longer key is not cut but
    // pushes its name to the right. Passing both texts to one arg() call keeps a "%1" inside a key
    // from being replaced.
    for (const TestEntry& test : TestCatalog)
        text += QStringLiteral("%1 %2\n").arg(QString::fromLatin1(test.key).leftJustified(12),
                                              QString::fromLatin1(test.name));
    // "all" is inserted by arg() and not part of the translated text, because it has to be typed
    // exactly so after --tests.
    return text + QCoreApplication::translate("Cli", "%1 every main-window test that can run here\n")
                      .arg(QStringLiteral("all").leftJustified(12));
}
