#include "core/formats/ResultsCsv.h"

#include <QCoreApplication>

#include "core/formats/CsvText.h"
#include "core/formats/RunCells.h"
#include "core/history/RunRecordJson.h"

#include <utility>

namespace {

const QString RunColumn = QStringLiteral("run");
const QString TestColumn = QStringLiteral("test");  // the test's "key"
const QString KeyMember = QStringLiteral("key");
// The columns of a test's own members besides its key.
const QStringList TestMemberColumns = {QStringLiteral("tenths"), QStringLiteral("seconds"), QStringLiteral("rate"),
                                       QStringLiteral("unit")};
// A test's members that older runs lack; an empty cell leaves them out of the test, as unknown.
const QStringList TestExtraColumns = {QStringLiteral("compressed"), QStringLiteral("revision"),
                                      QStringLiteral("othersCpu")};
// The first columns, in the order scripts have read them since the command line's first CSV.
const QStringList LeadColumns = QStringList{RunColumn, QStringLiteral("date"), TestColumn} + TestMemberColumns;

QMap<QString, QString> RowCells(qsizetype number, const QJsonObject& run, const QJsonObject& test) {
    QMap<QString, QString> cells = RunMemberCells(run);
    cells[RunColumn] = QString::number(number);
    for (auto it = test.begin(); it != test.end(); ++it)
        cells[it.key() == KeyMember ? TestColumn : it.key()] = CellText(it.value());
    return cells;
}

// The lead columns, then every other column of a run with a test, so that the header is the same for any runs.
QStringList Header() {
    RunRecord sample;
    sample.tests = {TestResult{}};
    sample.runId = sample.machineId = sample.host = sample.session = QStringLiteral("set");  // written only when set
    sample.tags = {{QStringLiteral("set"), QStringLiteral("set")}};
    sample.tests[0].compressed = true;  // written only where it is true
    const QJsonObject run = RunToJson(sample);
    QStringList header = LeadColumns;
    for (const QString& column : RowCells(0, run, run.value(QStringLiteral("tests"))[0].toObject()).keys())
        if (!header.contains(column)) header << column;
    return header;
}

QString CsvLine(const QStringList& header, const QMap<QString, QString>& cells) {
    QStringList line;
    for (const QString& column : header) line << CsvCell(cells.value(column));
    return line.join(QLatin1Char(',')) + QLatin1Char('\n');
}

bool IsTestColumn(const QString& column) {
    return column == TestColumn || TestMemberColumns.contains(column) || TestExtraColumns.contains(column);
}

QJsonObject TestObject(const QMap<QString, QString>& cells) {
    QJsonObject test{{KeyMember, cells.value(TestColumn)}};
    for (const QString& column : TestMemberColumns) test[column] = cells.value(column);
    for (const QString& column : TestExtraColumns)
        if (!cells.value(column).isEmpty()) test[column] = cells.value(column);
    return test;
}

// The run that starts at rows[first] and the row after its last.
std::pair<QJsonObject, qsizetype> RunAt(const QList<QStringList>& rows, qsizetype first) {
    const QMap<QString, QString> start = CellsByColumn(rows[0], rows[first]);
    QJsonArray tests;
    qsizetype next = first;
    for (; next < rows.size(); ++next) {
        const QMap<QString, QString> cells = CellsByColumn(rows[0], rows[next]);
        if (cells.value(RunColumn) != start.value(RunColumn)) break;
        if (!cells.value(TestColumn).isEmpty()) tests.append(TestObject(cells));
    }
    QMap<QString, QString> members;
    for (auto it = start.begin(); it != start.end(); ++it)
        if (it.key() != RunColumn && !IsTestColumn(it.key())) members.insert(it.key(), it.value());
    return {RunObjectOfCells(members, tests), next};
}

}  // namespace

QByteArray RunsToCsv(const QList<RunRecord>& runs) {
    return (Header().join(QLatin1Char(',')) + QLatin1Char('\n')).toUtf8() + RunsToCsvRows(runs, 1);
}

QByteArray RunsToCsvRows(const QList<RunRecord>& runs, qsizetype firstNumber) {
    static const QStringList header = Header();
    QString text;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const QJsonObject run = RunToJson(runs[i]);
        const QJsonArray tests = run.value(QStringLiteral("tests")).toArray();
        if (tests.isEmpty()) text += CsvLine(header, RowCells(firstNumber + i, run, {}));
        for (const QJsonValue test : tests) text += CsvLine(header, RowCells(firstNumber + i, run, test.toObject()));
    }
    return text.toUtf8();
}

bool IsResultsCsvHeader(const QStringList& header) { return header.contains(RunColumn) && header.contains(TestColumn); }

ImportedRuns RunsFromResultsCsv(const QList<QStringList>& rows, qsizetype before) {
    ImportedRuns imported;
    for (qsizetype first = 1; first < rows.size();) {
        const auto [object, next] = RunAt(rows, first);
        if (std::optional<RunRecord> run = RunFromJson(object))
            imported.runs << *run;
        else
            imported.warnings << QCoreApplication::translate("RunsImport",
                                                             "Row %1 is not a readable run and was skipped.")
                                     .arg(before + first + 1);
        first = next;
    }
    return imported;
}
