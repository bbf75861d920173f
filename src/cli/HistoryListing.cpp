/*
 * Writes stored runs as a table, CSV or JSON while the store streams them. WriteHistory picks a
 * Listing for the format, writes its start, passes each chunk through Part and closes with the
 * number of warnings. A listing may keep state between chunks, such as row numbers or set letters,
 * so one object must get Start, then the parts in order, then End. HistoryQuery and FleetOutput
 * turn the command line's options into the store query and the fleet page.
 */
#include "cli/HistoryListing.h"

#include "core/formats/FleetPage.h"
#include "core/formats/ResultsCsv.h"
#include "core/formats/ResultsJson.h"
#include "core/history/RecordText.h"
#include "core/history/RunIdentity.h"
#include "core/history/RunRecordJson.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>

#include <memory>
#include <utility>

namespace {

constexpr int Chunk = 500;
constexpr int ProcessorWidth = 40;

// Cuts the text to the width and pads it two characters further, so that neighbouring cells stay
// apart even when one is full: width 8 always gives 10 characters.
QString Cell(const QString& text, int width) { return Printable(text).left(width).leftJustified(width + 2); }

// The name in lines of at most `width` characters, broken between words where it can be.
QStringList Wrapped(const QString& text, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) lines << std::exchange(line, QString());
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        // A word longer than the width is cut hard: at width 40, a word of 95 characters gives two
        // lines of 40 and leaves 15 characters, which the next word may join.
        for (; line.size() > width; line = line.mid(width)) lines << line.left(width);
    }
    // The last line is added even when empty, so the result has at least one entry, and Line() can
    // take front() for a run without a processor name.
    return lines << line;
}

// How a format writes a listing: a start, each chunk, an end.
class Listing {
public:
    virtual ~Listing() = default;
    virtual QByteArray Start() = 0;
    virtual QByteArray Part(const QList<RunRecord>& runs) = 0;
    // `unreadable`: how many stored runs could not be read
    virtual QByteArray End(int unreadable) = 0;
};

// Results JSON as RunsToJson writes it: its text without runs, each run's object indented into "runs".
class JsonListing : public Listing {
public:
    QByteArray Start() override {
        const QByteArray empty = RunsToJson({});
        // The empty document is split just after its last '[': the front part opens the array, and
        // the rest waits in end_ until the runs are written.
        const qsizetype open = empty.lastIndexOf('[') + 1;
        end_ = empty.mid(open);
        return empty.left(open);
    }
    QByteArray Part(const QList<RunRecord>& runs) override {
        QByteArray text;
        for (const RunRecord& run : runs) {
            QByteArray object = QJsonDocument(RunToJson(run)).toJson(QJsonDocument::Indented).trimmed();
            // The comma goes before a run, not after it, because a chunk cannot tell whether
            // another follows; any_ carries this over from chunk to chunk. The replace indents the
            // lines after the object's first, which gets its own Indent in front.
            text += (any_ ? ",\n" : "\n") + Indent + object.replace("\n", "\n" + Indent);
            any_ = true;
        }
        return text;
    }
    // "unreadable" follows "runs", as the object's members are in name order
    QByteArray End(int unreadable) override {
        // The kept tail began right behind the '[', so once runs stand there the closing bracket
        // needs a line and an indent of its own. Without runs the tail stays as it was.
        QByteArray end = any_ ? "\n" + end_.trimmed().prepend("    ") + "\n" : end_;
        // Takes off the closing brace and then the white space before it, so that the comma
        // directly follows the last value; the brace is written again after the new member.
        QByteArray runs = end.left(end.lastIndexOf('}'));
        while (runs.endsWith('\n') || runs.endsWith(' ')) runs.chop(1);
        return runs + ",\n    \"unreadable\": " + QByteArray::number(unreadable) + "\n}\n";
    }

private:
    static inline const QByteArray Indent = "        ";
    QByteArray end_;
    bool any_ = false;
};

class CsvListing : public Listing {
public:
    QByteArray Start() override { return RunsToCsv({}); }
    QByteArray Part(const QList<RunRecord>& runs) override {
        QByteArray rows = RunsToCsvRows(runs, next_);
        // The numbering runs on over the chunks: after a first chunk of 500 runs the next one
        // starts at 501.
        next_ += runs.size();
        return rows;
    }
    QByteArray End(int) override { return {}; }

private:
    qsizetype next_ = 1;
};

class TableListing : public Listing {
public:
    QByteArray Start() override {
        return (Cell(QStringLiteral("Date"), 25) + Cell(QStringLiteral("Run"), 8) +
                Cell(QStringLiteral("Machine"), 19) + Cell(QStringLiteral("Host"), 16) +
                Cell(QStringLiteral("Set"), 4) + Cell(QStringLiteral("Seconds"), 10) + QStringLiteral("Processor\n"))
            .toUtf8();
    }
    QByteArray Part(const QList<RunRecord>& runs) override {
        QString text;
        for (const RunRecord& run : runs) text += Line(run);
        return text.toUtf8();
    }
    QByteArray End(int) override {
        QString text;
        for (const QString& set : sets_)
            text += QCoreApplication::translate("Cli", "Set %1: %2\n").arg(Letter(sets_.indexOf(set)), Printable(set));
        // With a single set all the totals compare, so the warning would say nothing.
        if (sets_.size() > 1)
            text += QCoreApplication::translate("Cli",
                                                "Seconds are the sum of the run's own tests: compare them only "
                                                "between runs of the same set.\n");
        if (derived_)
            text += QCoreApplication::translate(
                "Cli", "* machine id derived from the run's facts: recorded before machine ids\n");
        if (!cloned_.isEmpty())
            text += QCoreApplication::translate("Cli",
                                                "! machine id measured under more than one host name (cloned "
                                                "image?): %1\n")
                        .arg(cloned_.join(QStringLiteral(", ")));
        return text.toUtf8();
    }

private:
    static QString Letter(qsizetype index) {
        QString letter;
        // Letters have no zero, hence the n - 1 in both places: index 0 gives A, 25 gives Z and 26
        // gives AA.
        for (qsizetype n = index + 1; n > 0; n = (n - 1) / 26)
            letter.prepend(QChar(u'A' + static_cast<char16_t>((n - 1) % 26)));
        return letter;
    }

    QString Line(const RunRecord& run) {
        QStringList keys;
        for (const TestResult& test : run.tests) keys << test.key;
        // The keys are joined in the run's own order, so the same tests in another order make
        // another set with its own letter.
        const QString set = keys.join(QStringLiteral(" "));
        if (!sets_.contains(set)) sets_ << set;
        const bool fromFacts = IsDerivedMachineId(run.machineId);
        derived_ = derived_ || fromFacts;
        QStringList& hosts = hosts_[run.machineId];
        if (!run.host.isEmpty() && !hosts.contains(run.host)) hosts << run.host;
        // Hosts are known only from the rows so far: a machine's rows before its second host name
        // carry no "!", and the note in End names the id for the whole listing. Runs without a
        // host name do not count here.
        const bool cloned = hosts.size() > 1;
        if (cloned && !cloned_.contains(Printable(run.machineId.left(12))))
            cloned_ << Printable(run.machineId.left(12));
        // The "*" wins when both apply, but the id is in cloned_ by then and still appears in the
        // closing note.
        const QString mark = fromFacts ? QStringLiteral("*") : cloned ? QStringLiteral("!") : QString();
        const QString lead = Cell(run.date.toString(Qt::ISODate), 25) + Cell(run.runId, 8) +
                             Cell(run.machineId.left(fromFacts ? 18 : 12) + mark, 19) +
                             Cell(run.host.isEmpty() ? run.pcName : run.host, 16) +
                             Cell(Letter(sets_.indexOf(set)), 4) +
                             Cell(QString::number(run.TotalSeconds(), 'f', 3), 10);
        const QStringList processor = Wrapped(Printable(run.machine.processor), ProcessorWidth);
        QString text = lead + processor.front() + QLatin1Char('\n');
        // Further lines are indented by the length of the lead, which is 82 characters of cells
        // and six gaps of two, 94 in all, so they stand under the Processor heading.
        for (const QString& more : processor.mid(1))
            text += QString(lead.size(), QLatin1Char(' ')) + more + QLatin1Char('\n');
        return text;
    }

    QStringList sets_;
    QHash<QString, QStringList> hosts_;
    QStringList cloned_;
    bool derived_ = false;
};

std::unique_ptr<Listing> ListingOf(const ResultFormat* format) {
    if (!format) return std::make_unique<TableListing>();
    if (format->name == QLatin1String("csv")) return std::make_unique<CsvListing>();
    // Any format not named csv is written as JSON.
    return std::make_unique<JsonListing>();
}

// The selection in words, as the fleet page names it.
QString SelectionText(const CliOptions& options) {
    QStringList parts{options.store.isEmpty() ? QStringLiteral("the local store") : options.store};
    if (!options.machine.isEmpty()) parts << QStringLiteral("machine %1").arg(options.machine);
    if (options.since.isValid()) parts << QStringLiteral("since %1").arg(options.since.toString(Qt::ISODate));
    if (options.last > 0) parts << QStringLiteral("the newest %1").arg(options.last);
    return parts.join(QStringLiteral(", "));
}

}  // namespace

bool WriteHistory(const RunStore& store, const RunQuery& query, const ResultFormat* format, ResultsTarget& target,
                  QStringList& warnings, QStringList& notes) {
    const std::unique_ptr<Listing> listing = ListingOf(format);
    bool written = target.Write(listing->Start());
    store.Stream(query, Chunk, [&](StoredRuns&& chunk) {
        warnings += chunk.warnings;
        notes += chunk.notes;
        // After a failed write no further part is built or written, but the stream runs on and
        // later chunks still add their warnings and notes.
        written = written && target.Write(listing->Part(chunk.runs));
    });
    // The figure is the full length of the list, so `warnings` has to come in empty for it to
    // count this listing's runs alone.
    return written && target.Finish(listing->End(static_cast<int>(warnings.size())));
}

QByteArray FleetOutput(const QList<RunRecord>& runs, const CliOptions& options, const RunStore& store) {
    // Holds the store and the options by reference, so it may be called only while both exist.
    const auto earlier = [&store, &options](const QList<std::optional<SittingStart>>& starts) {
        return EarlierSittings::Read(store, starts, options.Rules());
    };
    return FleetPage(
        {SelectionText(options), runs, options.reference, options.Rules(), QDateTime::currentDateTime(), earlier});
}

RunQuery HistoryQuery(const CliOptions& options) {
    RunQuery query;
    query.machine = options.machine;
    query.sinceUtc = options.since.isValid() ? UtcText(options.since) : QString();
    query.last = options.last;
    query.tags = options.tags;
    return query;
}
