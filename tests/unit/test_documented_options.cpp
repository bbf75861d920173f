// The documents say what the command line takes: every option of --help is described in the man page and
// named in the user guide, the man page's synopsis is the usage line's, and the README's commands parse.
#include "BuiltProgram.h"
#include "cli/CliOptions.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString SourceFile(const QString& path) {
    QFile file(BuiltProgram(SOURCE_FOLDER) + QLatin1Char('/') + path);
    if (!file.open(QIODevice::ReadOnly)) qWarning("cannot read %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

// The options a text names, in their order: "-h", "--tests", ...; a lone "--" is none.
QStringList OptionsIn(const QString& text) {
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-zA-Z][\\w-]*"));
    QStringList options;
    for (const QRegularExpressionMatch& match : option.globalMatch(text)) options << match.captured();
    return options;
}

// A man page's text with its hyphens plain: roff writes "--tests" as "\-\-tests".
QString Unescaped(const QString& roff) { return QString(roff).replace(QStringLiteral("\\-"), QStringLiteral("-")); }

// The lines of one section of a man page, without its heading.
QStringList ManSection(const QString& page, const QString& name) {
    QStringList lines;
    bool inside = false;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (line.startsWith(QStringLiteral(".SH ")))
            inside = line == QStringLiteral(".SH ") + name;
        else if (inside)
            lines << Unescaped(line);
    }
    return lines;
}

// A form of the synopsis in one line: its options in order, each --format with the formats it takes.
QString Form(QString text) {
    text.remove(QRegularExpression(QStringLiteral("(?m)^\\.[A-Z]+ ?")));  // the man page's font macros
    static const QRegularExpression formats(QStringLiteral("--format\\s+([a-z]+(\\s*\\|\\s*[a-z]+)*)"));
    QStringList form = OptionsIn(text);
    for (const QRegularExpressionMatch& match : formats.globalMatch(text))
        form.replace(form.indexOf(QStringLiteral("--format")),
                     QStringLiteral("--format=") + match.captured(1).remove(QRegularExpression(QStringLiteral("\\s"))));
    return form.join(QLatin1Char(' '));
}

// The words of a shell command line from the program's name on, up to a pipe, redirection or comment.
QStringList ProgramArguments(const QString& line) {
    QStringList words;
    QString word;
    bool inWord = false;
    QChar quote;
    for (const QChar c : line) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else if (QStringLiteral("|;&>").contains(c) || (c == QLatin1Char('#') && !inWord)) {
            break;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord && quote.isNull()) words << word;
    const auto program = std::find_if(words.begin(), words.end(), [](const QString& each) {
        return each == QStringLiteral("tavorn-lite-cli") || each.endsWith(QStringLiteral("/tavorn-lite-cli"));
    });
    return program == words.end() ? QStringList() : QStringList(program + 1, words.end());
}

// The command lines of a Markdown file's code blocks (fenced, or indented by four spaces) that run the program.
QStringList CommandsOf(const QString& markdown) {
    QStringList commands;
    bool fenced = false;
    QString pending;
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        if (line.trimmed().startsWith(QStringLiteral("```"))) {
            fenced = !fenced;
            continue;
        }
        if (!fenced && !line.startsWith(QStringLiteral("    "))) continue;
        pending += line.trimmed();
        if (pending.endsWith(QLatin1Char('\\'))) {
            pending.chop(1);
            continue;
        }
        if (pending.contains(QStringLiteral("tavorn-lite-cli")) && !pending.contains(QLatin1Char('[')))
            commands << pending;
        pending.clear();
    }
    return commands;
}

}  // namespace

class DocumentedOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void everyOptionIsDocumented_data() {
        QTest::addColumn<QString>("option");
        QStringList options = OptionsIn(HelpText());
        options.removeDuplicates();
        for (const QString& option : options) QTest::newRow(qPrintable(option)) << option;
    }
    void everyOptionIsDocumented() {
        QFETCH(QString, option);
        // described in a tagged paragraph of the man page's OPTIONS
        const QStringList described =
            ManSection(SourceFile(QStringLiteral("data/man/tavorn-lite-cli.1")), QStringLiteral("OPTIONS"));
        bool tagged = false;
        for (qsizetype i = 1; i < described.size(); ++i)
            tagged = tagged || (described[i - 1] == QStringLiteral(".TP") && OptionsIn(described[i]).contains(option));
        QVERIFY2(tagged, "not described in the man page's OPTIONS");
        QVERIFY2(OptionsIn(SourceFile(QStringLiteral("docs/user-guide.md"))).contains(option),
                 "not named in docs/user-guide.md");
    }

    // The man page's synopsis names the same options in the same forms, each --format with the same formats.
    void manSynopsisIsTheUsageLine() {
        QStringList usage = UsageLine().split(QRegularExpression(QStringLiteral("\\n(?=\\s*tavorn-lite-cli)")));
        const QString synopsis =
            ManSection(SourceFile(QStringLiteral("data/man/tavorn-lite-cli.1")), QStringLiteral("SYNOPSIS"))
                .join(QLatin1Char('\n'));
        QStringList forms = synopsis.split(QStringLiteral(".br\n"));
        QCOMPARE(forms.size(), usage.size());
        for (qsizetype i = 0; i < forms.size(); ++i) QCOMPARE(Form(forms[i]), Form(usage[i]));
        QVERIFY(Form(usage.front()).contains(QStringLiteral("--format=table|json|csv|html")));
    }

    void readmeCommandsParse_data() {
        QTest::addColumn<QStringList>("arguments");
        for (const QString& command : CommandsOf(SourceFile(QStringLiteral("README.md"))))
            QTest::newRow(qPrintable(command)) << ProgramArguments(command);
    }
    void readmeCommandsParse() {
        QFETCH(QStringList, arguments);
        const ParsedCommandLine parsed = ParseCommandLine(arguments);
        QVERIFY2(!parsed.error, qPrintable(parsed.error ? parsed.error->message : QString()));
    }

    // The reader of the README finds a command where one is shown, quoted and piped as a shell takes it.
    void readsCommandsAsTheShellSplitsThem() {
        const QStringList commands =
            CommandsOf(QStringLiteral("text `tavorn-lite-cli --list`\n"
                                      "    tavorn-lite-cli [--tests LIST]\n"
                                      "```sh\n"
                                      "X=1 build/src/cli/tavorn-lite-cli --store 'a b' \\\n"
                                      "  --tag k=\"v w\" | head  # first lines\n"
                                      "```\n"));
        QCOMPARE(commands.size(), 1);
        QCOMPARE(ProgramArguments(commands.front()), (QStringList{"--store", "a b", "--tag", "k=v w"}));
        QVERIFY(!CommandsOf(SourceFile(QStringLiteral("README.md"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(DocumentedOptionsTest)
#include "test_documented_options.moc"
