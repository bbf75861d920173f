/*
 * Rebuilds runs from rows of which the first is the header. RunOfRow sorts a row's cells by column
 * name into members of the run and one object per test, and RunFromJson decides whether the joined
 * object is a run. A row it refuses becomes a warning, and the rows after it are still read.
 */
#include "core/formats/WideCsv.h"

#include <QCoreApplication>

#include "core/TestCatalog.h"
#include "core/formats/CsvText.h"
#include "core/formats/RunCells.h"
#include "core/history/RunRecordJson.h"

namespace {

const QString MachinePrefix = QStringLiteral("machine.");

// The row's run; its tests in the order the program runs them, as the row does not keep theirs.
QJsonObject RunOfRow(const QStringList& header, const QStringList& row) {
    QMap<QString, QString> members;
    QMap<QString, QJsonObject> tests;
    const QMap<QString, QString> cells = CellsByColumn(header, row);
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        // The first dot splits the name: a column "abc.rate" gives the member "rate" of the test
        // "abc". Machine columns keep their whole name.
        const qsizetype dot = it.key().indexOf(QLatin1Char('.'));
        if (dot < 0 || it.key().startsWith(MachinePrefix))
            members[it.key()] = it.value();
        else if (!it.value().isEmpty())
            tests[it.key().left(dot)][it.key().mid(dot + 1)] = it.value();
    }
    QJsonArray testArray;
    // A test the catalog does not know is dropped here, and one whose cells are all empty has no
    // entry to find.
    for (const TestEntry& work : TestCatalog) {
        const QString key = QString::fromLatin1(work.key);
        if (!tests.contains(key)) continue;
        tests[key][QStringLiteral("key")] = key;
        testArray.append(tests[key]);
    }
    return RunObjectOfCells(members, testArray);
}

}  // namespace

ImportedRuns RunsFromWideCsv(const QList<QStringList>& rows, qsizetype before) {
    ImportedRuns imported;
    // Row 0 is the header; with `before` 0, the first row after it is named row 2 in a warning.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (std::optional<RunRecord> run = RunFromJson(RunOfRow(rows[0], rows[i])))
            imported.runs << *run;
        else
            imported.warnings << QCoreApplication::translate("RunsImport",
                                                             "Row %1 is not a readable run and was skipped.")
                                     .arg(before + i + 1);
    }
    return imported;
}
