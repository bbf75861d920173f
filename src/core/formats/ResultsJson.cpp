/*
 * Turns runs into the results JSON document and an array of its entries back into runs, one
 * RunToJson or RunFromJson call per run; the byte form only serialises what RunsJsonObject
 * assembles.
 */
#include "core/formats/ResultsJson.h"

#include <QCoreApplication>

#include "core/AboutFacts.h"
#include "core/history/RunRecordJson.h"

#include <QJsonDocument>

namespace {

const QString FormatMember = QStringLiteral("resultsFormat");
const QString RunsMember = QStringLiteral("runs");

}  // namespace

QJsonObject ResultsJsonHead() {
    return QJsonObject{{FormatMember, ResultsFormat},
                       {QStringLiteral("program"), AboutProductName},
                       {QStringLiteral("programVersion"), ProgramVersionNumber()}};
}

QByteArray RunsToJson(const QList<RunRecord>& runs, const QJsonObject& more) {
    return QJsonDocument(RunsJsonObject(runs, more)).toJson(QJsonDocument::Indented);
}

QJsonObject RunsJsonObject(const QList<RunRecord>& runs, const QJsonObject& more) {
    QJsonArray array;
    for (const RunRecord& run : runs) array.append(RunToJson(run));
    // `more` goes in first because insert replaces an existing key: a "runs" or "resultsFormat" in
    // it gives way to the document's own.
    QJsonObject results = more;
    const QJsonObject head = ResultsJsonHead();
    for (auto member = head.begin(); member != head.end(); ++member) results.insert(member.key(), member.value());
    results.insert(RunsMember, array);
    return results;
}

// An empty array counts too; a "runs" of another type does not.
bool IsResultsJson(const QJsonObject& object) { return object.value(RunsMember).isArray(); }

ImportedRuns RunsFromJsonArray(const QJsonArray& array, qsizetype before) {
    ImportedRuns imported;
    // Skipped entries keep their number: with `before` at 2000, a bad entry at i = 4 is reported
    // as 2005.
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (std::optional<RunRecord> run = RunFromJson(array[i].toObject()))
            imported.runs << *run;
        else
            imported.warnings << QCoreApplication::translate("RunsImport",
                                                             "Entry %1 is not a readable run and was skipped.")
                                     .arg(before + i + 1);
    }
    return imported;
}
