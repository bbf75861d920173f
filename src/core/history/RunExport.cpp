/*
 * Converts runs to and from the files a user exports or imports. JSON goes through the same
 * objects as the history itself; CSV first flattens each object into named cells, and on import
 * Unflatten rebuilds an object from the header and a row. RunsFromFile picks the reader from the
 * first character of the content. Each reader hands its objects to RunFromJson, directly or
 * through RunFromLine, so the checks on format and date are the same whatever the file, and an
 * entry that fails them costs a warning, not the import.
 */
#include "core/history/RunExport.h"

#include "core/TestCatalog.h"
#include "core/history/RunRecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>

namespace {

const QString MachinePrefix = QStringLiteral("machine.");
const QString TestsMember = QStringLiteral("tests");
const QString KeyMember = QStringLiteral("key");

// One run's object flattened into column name -> cell text.
QMap<QString, QString> Flatten(const QJsonObject& run) {
    QMap<QString, QString> cells;
    for (auto it = run.begin(); it != run.end(); ++it) {
        // The tests are an array, which has no single cell text; they get their own columns in the
        // loop further down.
        if (it.key() == TestsMember) continue;
        if (it.value().isObject()) {
            const QJsonObject machine = it.value().toObject();
            for (auto m = machine.begin(); m != machine.end(); ++m)
                cells[MachinePrefix + m.key()] = m.value().toVariant().toString();
        } else {
            cells[it.key()] = it.value().toVariant().toString();
        }
    }
    // The test's key becomes the column prefix instead of a cell: a test "integer" with a rate of
    // 12.5 gives the column "integer.rate" with the text "12.5".
    for (const QJsonValue test : run.value(TestsMember).toArray()) {
        const QJsonObject object = test.toObject();
        const QString key = object.value(KeyMember).toString();
        for (auto t = object.begin(); t != object.end(); ++t)
            if (t.key() != KeyMember) cells[key + QLatin1Char('.') + t.key()] = t.value().toVariant().toString();
    }
    return cells;
}

// The inverse of Flatten; cells stay text, which RunFromJson reads as numbers where it expects them.
QJsonObject Unflatten(const QStringList& header, const QStringList& row) {
    QJsonObject run;
    QJsonObject machine;
    QMap<QString, QJsonObject> tests;
    // A row shorter than the header simply lacks its last members, and cells beyond the header are
    // ignored. The machine prefix is tried before the dot, since its columns hold a dot too and
    // would otherwise pass for a test called "machine". An empty test cell is not stored, so a
    // test whose cells are all empty does not come back as one that ran.
    for (int i = 0; i < header.size() && i < row.size(); ++i) {
        const QString& column = header[i];
        const qsizetype dot = column.indexOf(QLatin1Char('.'));
        if (column.startsWith(MachinePrefix))
            machine[column.mid(MachinePrefix.size())] = row[i];
        else if (dot < 0)
            run[column] = row[i];
        else if (!row[i].isEmpty())
            tests[column.left(dot)][column.mid(dot + 1)] = row[i];
    }
    run[QStringLiteral("machine")] = machine;
    QJsonArray testArray;
    // Walking the catalog puts the tests back in its order, where the map would give them sorted
    // by key. A column prefix that is no catalog key is dropped here.
    for (const TestEntry& work : TestCatalog) {
        const QString key = QString::fromLatin1(work.key);
        if (!tests.contains(key)) continue;
        tests[key][KeyMember] = key;
        testArray.append(tests[key]);
    }
    run[TestsMember] = testArray;
    return run;
}

// Quotes a cell only when a comma, a quote or a line break would split it or be misread, and
// doubles the quotes inside: 5" disk, old becomes "5"" disk, old". CsvRows undoes exactly this.
QString CsvCell(const QString& text) {
    static const QString Special = QStringLiteral(",\"\r\n");
    for (QChar c : text)
        if (Special.contains(c)) return QLatin1Char('"') + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

// RFC 4180 records: quoted cells may hold commas, doubled quotes and line breaks.
QList<QStringList> CsvRows(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes a comma or line break is plain text. A quote followed by another stands
        // for one quote, and the index moves past both; a quote alone ends the quoted part.
        if (quoted) {
            if (c != QLatin1Char('"')) cell += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) cell += text[++i];
            else quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << cell;
            cell.clear();
        } else if (c == QLatin1Char('\n')) {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
        } else if (c != QLatin1Char('\r')) {
            cell += c;
        }
    }
    // A last row without a line break is still kept. After a final line break both the cell and
    // the row are empty, so no extra row appears.
    if (!cell.isEmpty() || !row.isEmpty()) rows << (row << cell);
    return rows;
}

ImportedRuns FromJsonArray(const QByteArray& content) {
    ImportedRuns imported;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    // Content that does not parse gives a document that is no array either, so both cases end in
    // this one warning.
    if (!document.isArray()) {
        imported.warnings << QStringLiteral("The file is not a JSON array of runs: %1.").arg(error.errorString());
        return imported;
    }
    const QJsonArray array = document.array();
    for (qsizetype i = 0; i < array.size(); ++i) {
        // An element that is not an object turns into an empty one, whose missing format makes
        // RunFromJson refuse it.
        if (std::optional<RunRecord> run = RunFromJson(array[i].toObject()))
            imported.runs << *run;
        else
            imported.warnings << QStringLiteral("Entry %1 is not a readable run and was skipped.").arg(i + 1);
    }
    return imported;
}

ImportedRuns FromJsonLines(const QByteArray& content) {
    ImportedRuns imported;
    const QList<QByteArray> lines = content.split('\n');
    // The index runs over blank lines too, so that the warning names the line's real place in the
    // file.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        if (std::optional<RunRecord> run = RunFromLine(lines[i]))
            imported.runs << *run;
        else
            imported.warnings << QStringLiteral("Line %1 is not a readable run and was skipped.").arg(i + 1);
    }
    return imported;
}

ImportedRuns FromCsv(const QByteArray& content) {
    ImportedRuns imported;
    const QList<QStringList> rows = CsvRows(QString::fromUtf8(content));
    if (rows.isEmpty()) return imported;
    // Row 0 is the header, so the first run is called row 2 in a warning. These are CSV rows, not
    // text lines: a quoted cell with a line break makes the two differ.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (std::optional<RunRecord> run = RunFromJson(Unflatten(rows[0], rows[i])))
            imported.runs << *run;
        else
            imported.warnings << QStringLiteral("Row %1 is not a readable run and was skipped.").arg(i + 1);
    }
    return imported;
}

}  // namespace

QByteArray RunsToJsonArray(const QList<RunRecord>& runs) {
    QJsonArray array;
    for (const RunRecord& run : runs) array.append(RunToJson(run));
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

QByteArray RunsToCsv(const QList<RunRecord>& runs) {
    // Two passes are needed: the header is complete only after the last run is flattened. A column
    // first met in a later run is added at the end, and earlier runs get an empty cell for it.
    QList<QMap<QString, QString>> rows;
    QStringList header;
    for (const RunRecord& run : runs) {
        rows << Flatten(RunToJson(run));
        for (const QString& column : rows.last().keys())
            if (!header.contains(column)) header << column;
    }
    QString text = header.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    for (const QMap<QString, QString>& row : rows) {
        QStringList cells;
        for (const QString& column : header) cells << CsvCell(row.value(column));
        text += cells.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

ImportedRuns RunsFromFile(const QByteArray& content) {
    // White space before the first character does not matter. A file with no other content goes to
    // the CSV reader, which returns no runs and no warnings.
    const QByteArray start = content.trimmed().left(1);
    if (start == "[") return FromJsonArray(content);
    if (start == "{") return FromJsonLines(content);
    return FromCsv(content);
}
