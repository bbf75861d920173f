#include "core/formats/RunsImport.h"

#include "core/formats/CsvText.h"
#include "core/formats/ResultsCsv.h"
#include "core/formats/ResultsJson.h"
#include "core/formats/WideCsv.h"
#include "core/history/RunRecordJson.h"

#include <QJsonDocument>

namespace {

ImportedRuns FromJsonLines(const QByteArray& content) {
    ImportedRuns imported;
    const QList<QByteArray> lines = content.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        if (std::optional<RunRecord> run = RunFromLine(lines[i]))
            imported.runs << *run;
        else
            imported.warnings << QStringLiteral("Line %1 is not a readable run and was skipped.").arg(i + 1);
    }
    return imported;
}

// A whole JSON document, or a history of one object per line (which does not parse as one document).
ImportedRuns FromJson(const QByteArray& content) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (document.isArray()) return RunsFromJsonArray(document.array());
    if (IsResultsJson(document.object())) return RunsFromResultsJson(document.object());
    if (content.trimmed().startsWith('['))
        return {{}, {QStringLiteral("The file is not a JSON array of runs: %1.").arg(error.errorString())}};
    return FromJsonLines(content);
}

ImportedRuns FromCsv(const QByteArray& content) {
    const QList<QStringList> rows = CsvRows(QString::fromUtf8(content));
    if (rows.isEmpty()) return {};
    return IsResultsCsvHeader(rows[0]) ? RunsFromResultsCsv(rows) : RunsFromWideCsv(rows);
}

}  // namespace

ImportedRuns RunsFromFile(const QByteArray& content) {
    const QByteArray start = content.trimmed().left(1);
    return start == "[" || start == "{" ? FromJson(content) : FromCsv(content);
}
