/*
 * Table-driven checks of how a command line is read: argument lists go through ParseCommandLine,
 * and the options, the error message or the tests then chosen are compared with what the row
 * states. Most checks are a pair of slots, one ending in _data that fills a table and one of the
 * same name that Qt Test calls once per row. Good lines are flattened to one string by Summary,
 * which uses Names for the tests, so a row can state those options together. The selection rows
 * run the parser first and hand its options to SelectTests with a display flag, so they cover both
 * steps.
 */
#include "cli/CliOptions.h"

#include <QtTest>

// QTest stores table columns by meta-type, so the enum has to be declared here, outside any
// namespace and before the first addColumn or QFETCH that uses it.
Q_DECLARE_METATYPE(ColourChoice)

namespace {

// The tests a selection runs, as their --tests names.
QStringList Names(const TestSet& run) {
    // The position in this list is the test's index in TestSet, so both must keep the same order.
    // With 0 and 7 set the result is "integer,memory" once joined.
    static const char* names[] = {"integer", "float",  "quadrangle", "circle", "triangle",
                                  "text",    "scroll", "memory",     "write",  "read"};
    QStringList chosen;
    for (int row = 0; row < 10; ++row)
        if (run[static_cast<std::size_t>(row)]) chosen << QString::fromLatin1(names[row]);
    return chosen;
}

// The parsed options in one line, so that a table row can state all of them.
QString Summary(const CliOptions& o) {
    // Flags are collected in this fixed order, whatever their order on the command line, so the
    // expected strings must follow it too.
    QStringList flags;
    if (o.report) flags << "report";
    if (o.noHistory) flags << "no-history";
    if (o.quiet) flags << "quiet";
    if (o.list) flags << "list";
    if (o.help) flags << "help";
    if (o.version) flags << "version";
    // "all" and named tests can both be present: "all,scroll" gives "all+scroll", while "read"
    // alone gives just "read". A format that was not given prints as "table". The texts in the
    // last call are filled in together, so a percent sign and digit inside a path are not taken
    // for a later marker.
    return QStringLiteral("tests=%1%2 repeat=%3 dir=%4 format=%5 output=%6 flags=%7")
        .arg(o.allTests ? "all" : "",
             (o.allTests && !Names(o.namedTests).isEmpty() ? "+" : "") + Names(o.namedTests).join(','))
        .arg(o.repeat)
        .arg(o.workDir, o.format ? o.format->name : QStringLiteral("table"), o.output, flags.join(','));
}

}  // namespace

class CliOptionsTest : public QObject {
    Q_OBJECT
private slots:
    // --color auto colours a terminal alone, and honours NO_COLOR and a dumb terminal; a choice decides alone.
    void colourFollowsTheChoiceAndTheTerminal_data() {
        // Each row must supply its values in the order and with the exact types of these columns,
        // as QTest checks the type of every value streamed in.
        QTest::addColumn<ColourChoice>("choice");
        QTest::addColumn<bool>("terminal");
        QTest::addColumn<QByteArray>("noColor");
        QTest::addColumn<QByteArray>("term");
        QTest::addColumn<bool>("coloured");
        QTest::newRow("auto, terminal") << ColourChoice::Auto << true << QByteArray() << QByteArray("xterm") << true;
        QTest::newRow("auto, pipe") << ColourChoice::Auto << false << QByteArray() << QByteArray("xterm") << false;
        // This differs from the first row in noColor alone, so the lost colour can only come from
        // that value.
        QTest::newRow("auto, NO_COLOR") << ColourChoice::Auto << true << QByteArray("1") << QByteArray("xterm")
                                        << false;
        QTest::newRow("auto, dumb") << ColourChoice::Auto << true << QByteArray() << QByteArray("dumb") << false;
        // Everything here speaks against colour, no terminal, NO_COLOR set and an empty terminal
        // type, and the explicit choice still wins.
        QTest::newRow("always, pipe, NO_COLOR")
            << ColourChoice::Always << false << QByteArray("1") << QByteArray() << true;
        // The same surroundings give colour under Auto, which shows that Never does not look at
        // them.
        QTest::newRow("never, terminal") << ColourChoice::Never << true << QByteArray() << QByteArray("xterm") << false;
    }
    void colourFollowsTheChoiceAndTheTerminal() {
        QFETCH(ColourChoice, choice);
        QFETCH(bool, terminal);
        QFETCH(QByteArray, noColor);
        QFETCH(QByteArray, term);
        QFETCH(bool, coloured);
        QCOMPARE(UseColour(choice, terminal, noColor, term), coloured);
    }

    void parsesGoodCommandLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("summary");
        // This is the summary of an empty command line. The other rows repeat it with only the
        // parts their arguments change.
        const QString defaults = "tests=all repeat=1 dir= format=table output= flags=";
        QTest::newRow("nothing") << QStringList{} << defaults;
        QTest::newRow("done-when line") << QStringList{"--tests", "memory,write,read", "--repeat", "3", "--format",
                                                       "json",    "--work-dir",        "/tmp/x"}
                                        << "tests=memory,write,read repeat=3 dir=/tmp/x format=json output= flags=";
        QTest::newRow("equals forms") << QStringList{"--tests=integer", "--repeat=12", "--format=csv", "--output=r.csv"}
                                      << "tests=integer repeat=12 dir= format=csv output=r.csv flags=";
        // The word all may share the list with a name. Both are kept apart, because SelectTests
        // treats a named drawing test more strictly than one that came with all.
        QTest::newRow("all with a name") << QStringList{"--tests", "all,scroll"}
                                         << "tests=all+scroll repeat=1 dir= format=table output= flags=";
        // A second --tests replaces the first and does not add to it, so read is gone.
        QTest::newRow("last --tests wins") << QStringList{"--tests", "read", "--tests", "float"}
                                           << "tests=float repeat=1 dir= format=table output= flags=";
        QTest::newRow("every flag")
            << QStringList{"--report", "--no-history", "--quiet", "--list", "--help", "--version"}
            << "tests=all repeat=1 dir= format=table output= flags=report,no-history,quiet,list,help,version";
        // 1000 is the highest count accepted; the table of refusals holds its neighbour 1001.
        QTest::newRow("largest repeat") << QStringList{"--repeat", "1000"}
                                        << "tests=all repeat=1000 dir= format=table output= flags=";
        // An option that needs a value takes the next argument as it stands, so "--report" becomes
        // the output path and the report flag stays off.
        QTest::newRow("a value that looks like an option")
            << QStringList{"--output", "--report"} << "tests=all repeat=1 dir= format=table output=--report flags=";
    }
    void parsesGoodCommandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, summary);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        // The conditional keeps the failure text from reading an error that is not there, as the
        // text may be built on success too.
        QVERIFY2(!parsed.error, qPrintable(parsed.error ? parsed.error->message : QString()));
        QCOMPARE(Summary(parsed.options), summary);
    }

    void refusesBadCommandLines_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option") << QStringList{"--fast"} << "unknown option \"--fast\"";
        QTest::newRow("single dash") << QStringList{"-q"} << "unknown option \"-q\"";
        QTest::newRow("positional") << QStringList{"memory"} << "unexpected argument \"memory\"";
        QTest::newRow("unknown test") << QStringList{"--tests", "memory,disk"} << "unknown test \"disk\" (see --list)";
        // The trailing comma leaves an empty last name, which is refused like any unknown name and
        // not dropped.
        QTest::newRow("empty test name") << QStringList{"--tests", "memory,"} << "unknown test \"\" (see --list)";
        QTest::newRow("test names are lower case")
            << QStringList{"--tests=Memory"} << "unknown test \"Memory\" (see --list)";
        // Nothing follows the option, which is a different error from a value that is present but
        // empty, as in the --work-dir= row.
        QTest::newRow("missing value") << QStringList{"--repeat"} << "--repeat needs a value";
        QTest::newRow("zero repeats") << QStringList{"--repeat", "0"}
                                      << "--repeat takes a whole number from 1 to 1000, not \"0\"";
        QTest::newRow("too many repeats")
            << QStringList{"--repeat=1001"} << "--repeat takes a whole number from 1 to 1000, not \"1001\"";
        // The whole text has to be a number: "3x" is not read as 3.
        QTest::newRow("not a number") << QStringList{"--repeat", "3x"}
                                      << "--repeat takes a whole number from 1 to 1000, not \"3x\"";
        QTest::newRow("unknown format") << QStringList{"--format", "xml"}
                                        << "--format takes table, json, csv or html, not \"xml\"";
        // Here the value is well formed but --format html is absent. The next row has the right
        // options and a value without "machine:", so each row reaches its own message.
        QTest::newRow("reference of a listing") << QStringList{"--history", "--reference", "machine:lab-1"}
                                                << "--reference goes with --history --format html";
        QTest::newRow("reference not a machine") << QStringList{"--history", "--format", "html", "--reference", "lab-1"}
                                                 << "--reference takes machine:ID|HOST|NAME, not \"lab-1\"";
        QTest::newRow("empty work dir") << QStringList{"--work-dir="} << "--work-dir needs a path";
        QTest::newRow("empty output") << QStringList{"--output", ""} << "--output needs a path";
        QTest::newRow("flag with a value") << QStringList{"--quiet=yes"} << "--quiet takes no value";
        // The line has two faults, --bogus and the format xml. The one further left is reported,
        // and the valid --repeat before it does not matter.
        QTest::newRow("first error is the one named")
            << QStringList{"--repeat", "2", "--bogus", "--format", "xml"} << "unknown option \"--bogus\"";
        // The %1 is filled with the whole argument as typed, so "kernel=" is quoted with its
        // equals sign.
        const QString tagUsage = "--tag takes KEY=VALUE, a key of letters, digits, '.', '_' or '-', not \"%1\"";
        QTest::newRow("tag without a value") << QStringList{"--tag", "kernel"} << tagUsage.arg("kernel");
        QTest::newRow("tag with an empty value") << QStringList{"--tag=kernel="} << tagUsage.arg("kernel=");
        QTest::newRow("tag without a key") << QStringList{"--tag", "=6.1"} << tagUsage.arg("=6.1");
        // Only the key is limited to these characters; a space in the value is accepted, as the
        // note row of parsesTagsAndImportFiles shows.
        QTest::newRow("tag key with a space") << QStringList{"--tag", "bios mode=on"} << tagUsage.arg("bios mode=on");
        QTest::newRow("tag with --compare") << QStringList{"--compare", "a.json", "b.json", "--tag", "k=v"}
                                            << "--tag labels the runs, or selects them for --history";
        QTest::newRow("import without a file") << QStringList{"--import"} << "--import needs at least one file";
        QTest::newRow("import and history")
            << QStringList{"--import", "a.json", "--history"} << "--import, --history and --compare do not go together";
        QTest::newRow("import as csv") << QStringList{"--import", "a.json", "--format", "csv"}
                                       << "--import writes a table or json";
        // After "--" the argument is an operand and not an option, and operands are refused here
        // because nothing on the line takes them.
        QTest::newRow("operand after -- without --import")
            << QStringList{"--", "a.json"} << "unexpected argument \"a.json\"";
        QTest::newRow("require-store without history")
            << QStringList{"--require-store", "--no-history"} << "--require-store and --no-history do not go together";
    }
    void refusesBadCommandLines() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        // This has to come before the message is read: a failed QVERIFY leaves the slot, so the
        // next line never reads an empty error.
        QVERIFY(parsed.error);
        QCOMPARE(parsed.error->message, message);
    }

    void selectsByDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("tests");
        QTest::addColumn<bool>("skippedNote");
        QTest::addColumn<QString>("error");
        const QString all = "integer,float,quadrangle,circle,triangle,text,scroll,memory,write,read";
        // These are the names in the list above without the five that draw, in the same order,
        // since Names walks the set by index.
        const QString headless = "integer,float,memory,write,read";
        QTest::newRow("default with display") << QStringList{} << true << all << false << "";
        QTest::newRow("default without display") << QStringList{} << false << headless << true << "";
        QTest::newRow("all without display") << QStringList{"--tests=all"} << false << headless << true << "";
        // The names are given as scroll,integer and come back as integer,scroll: a selection is a
        // set and does not keep the typed order.
        QTest::newRow("named drawing with display")
            << QStringList{"--tests=scroll,integer"} << true << "integer,scroll" << false << "";
        // One named drawing test without a display refuses the whole selection, although memory
        // could have run.
        QTest::newRow("named drawing without display") << QStringList{"--tests=memory,circle"} << false << "" << false
                                                       << "the circle test needs a display, and none is reachable";
        // Plain "all" quietly leaves out the drawing tests and sets the note, but naming one of
        // them as well turns the same lack of a display into an error.
        QTest::newRow("all plus a named drawing test without display")
            << QStringList{"--tests=all,text"} << false << "" << false
            << "the text test needs a display, and none is reachable";
        QTest::newRow("no drawing named, no display") << QStringList{"--tests=read"} << false << "read" << false << "";
    }
    void selectsByDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, display);
        QFETCH(QString, tests);
        QFETCH(bool, skippedNote);
        QFETCH(QString, error);
        const TestSelection selection = SelectTests(ParseCommandLine(arguments).options, display);
        // An unexpected error fails here with its text shown. A null and an empty QString compare
        // equal, so rows without an error can state "".
        QCOMPARE(selection.error ? selection.error->message : QString(), error);
        // With an error the rest of the selection is not compared, so the tests and note columns
        // of those rows are only fillers.
        if (selection.error) return;
        QCOMPARE(Names(selection.run).join(','), tests);
        QCOMPARE(selection.skippedDrawing, skippedNote);
        // The drawing flag has no column: its expected value is worked out from the tests column.
        // "integer,scroll" gives true and "read" gives false, and the split makes the search
        // compare whole names.
        const QStringList drawing{"quadrangle", "circle", "triangle", "text", "scroll"};
        QCOMPARE(selection.drawing, std::any_of(drawing.begin(), drawing.end(),
                                                [&](const QString& t) { return tests.split(',').contains(t); }));
    }

    // Tags are recorded by key, the last value of a key winning; --import takes every operand, "--" included.
    void parsesTagsAndImportFiles_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QStringList>("files");
        // The kernel tag is given twice and 6.5 replaces 6.1.0-18. The bios.smt tag comes out
        // first although it was typed later, because tags are walked in key order.
        QTest::newRow("tags") << QStringList{"--tag", "kernel=6.1.0-18", "--tag=bios.smt=off", "--tag", "kernel=6.5"}
                              << "bios.smt=off kernel=6.5" << QStringList{};
        // Only the first equals sign divides key from value, so the value here is "a = b c".
        QTest::newRow("a value with = and spaces")
            << QStringList{"--history", "--tag", "note=a = b c"} << "note=a = b c" << QStringList{};
        // Operands count on either side of --import and keep their order. "s.sqlite" is not among
        // them, as --store takes it, and "--" lets a file name begin with a dash.
        QTest::newRow("import files around options")
            << QStringList{"a.json", "--import", "b.csv", "--store", "s.sqlite", "--", "-c.jsonl"} << ""
            << QStringList{"a.json", "b.csv", "-c.jsonl"};
    }
    void parsesTagsAndImportFiles() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, tags);
        QFETCH(QStringList, files);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        QVERIFY2(!parsed.error, qPrintable(parsed.error ? parsed.error->message : QString()));
        QStringList labels;
        for (auto tag = parsed.options.tags.begin(); tag != parsed.options.tags.end(); ++tag)
            labels << tag.key() + '=' + tag.value();
        QCOMPARE(labels.join(' '), tags);
        QCOMPARE(parsed.options.importFiles, files);
    }

    // --since takes a day from its local midnight, or a moment to the second with its offset.
    void sinceTakesTheTimeOfDay_data() {
        QTest::addColumn<QString>("since");
        QTest::addColumn<QDateTime>("moment");
        QTest::newRow("day") << "2026-12-17" << QDate(2026, 12, 17).startOfDay();
        QTest::newRow("last second of the day, UTC")
            << "2026-12-17T23:59:59Z" << QDateTime(QDate(2026, 12, 17), QTime(23, 59, 59), Qt::UTC);
        // 08:30 at nine hours ahead of UTC is 23:30 UTC on the day before, hence the 16th.
        QTest::newRow("with an offset") << "2026-12-17T08:30:00+09:00"
                                        << QDateTime(QDate(2026, 12, 16), QTime(23, 30), Qt::UTC);
        // Without an offset the time is read as local, and the seconds may be left out.
        QTest::newRow("local moment") << "2026-12-17T12:00" << QDateTime(QDate(2026, 12, 17), QTime(12, 0));
    }
    void sinceTakesTheTimeOfDay() {
        QFETCH(QString, since);
        QFETCH(QDateTime, moment);
        const ParsedCommandLine parsed = ParseCommandLine({"--history", "--since", since});
        QVERIFY2(!parsed.error, qPrintable(parsed.error ? parsed.error->message : QString()));
        // Both sides are brought to UTC, so a mismatch is printed in one zone and shows a
        // difference in the moment itself.
        QCOMPARE(parsed.options.since.toUTC(), moment.toUTC());
    }

    void helpNamesEveryOptionOnItsOwnLine() {
        const QStringList lines = HelpText().split('\n');
        QVERIFY(HelpText().startsWith(UsageLine()));
        // An option is checked only if it stands in this list, so a new one has to be added by
        // hand.
        for (const char* option :
             {"--tests", "--repeat", "--work-dir", "--format", "--output", "--report", "--no-history", "--quiet",
              "--list", "--help", "--version", "--store", "--require-store", "--tag", "--import"}) {
            // The match needs the two-space indent, an optional short form such as "-x, ", and a
            // space after the name. A mention in the middle of another description therefore does
            // not count, nor does a longer option that begins with the same letters.
            const QRegularExpression named(QStringLiteral("^  (-[a-zA-Z], )?%1 ").arg(QLatin1String(option)));
            const auto described = std::count_if(
                lines.begin(), lines.end(), [&named](const QString& line) { return named.match(line).hasMatch(); });
            // A count of 0 means the option is not described and 2 that it is described twice. The
            // option itself serves as the failure text, since the loop would otherwise not show
            // which one failed.
            QVERIFY2(described == 1, option);
        }
    }

    void listNamesEveryTestInRunOrderThenAll() {
        QStringList names;
        // The first word of each line is the name that --tests takes; the title after it is
        // dropped.
        for (const QString& line : TestListText().split('\n', Qt::SkipEmptyParts)) names << line.section(' ', 0, 0);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(names, (QStringList{"integer", "float", "quadrangle", "circle", "triangle", "text", "scroll", "memory",
                                     "write", "read", "integer-all", "float-all", "all"}));
        // The title starts at column 13, two past the longest name, "integer-all" with its 11
        // letters.
        QVERIFY(TestListText().contains("write        HDD Write\n"));
    }
};

// This main creates only a core application, so the tests run without a display. The moc output
// has to be included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(CliOptionsTest)
#include "test_cli_options.moc"
