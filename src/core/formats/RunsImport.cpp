#include "core/formats/RunsImport.h"

#include <QCoreApplication>

#include "core/formats/CsvText.h"
#include "core/formats/ResultsCsv.h"
#include "core/formats/ResultsJson.h"
#include "core/formats/WideCsv.h"
#include "core/history/RunRecordJson.h"

#include <QJsonDocument>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

// No time trial runs for days: a larger time is a broken or forged file, and would make totals infinite.
constexpr double MostSeconds = 1e6;

// Why a test's numbers cannot be a measurement; empty when they can. The program writes a time too
// short to measure as 0 seconds, 0 tenths and rate 0.
QString ImplausibleTest(const TestResult& test) {
    const bool unmeasured = test.seconds == 0 && test.tenths == 0 && test.rate == 0;
    if (!std::isfinite(test.seconds) || !std::isfinite(test.rate) || (test.seconds <= 0 && !unmeasured) ||
        test.seconds > MostSeconds || test.rate < 0 || test.tenths < 0 ||
        std::abs(static_cast<double>(test.tenths) / 10 - test.seconds) > 1)
        return QCoreApplication::translate("RunsImport", "%1 has %2 s, %3 tenths and rate %4")
            .arg(test.key)
            .arg(test.seconds)
            .arg(test.tenths)
            .arg(test.rate);
    return QString();
}

}  // namespace

ImportedRuns PlausibleRuns(ImportedRuns imported) {
    QList<RunRecord> kept;
    for (qsizetype i = 0; i < imported.runs.size(); ++i) {
        const RunRecord& run = imported.runs[i];
        QString problem = std::isfinite(run.machine.clockMHz)
                              ? QString()
                              : QCoreApplication::translate("RunsImport", "its clock is not a number");
        for (const TestResult& test : run.tests)
            if (problem.isEmpty()) problem = ImplausibleTest(test);
        if (problem.isEmpty())
            kept << run;
        else
            imported.warnings << QCoreApplication::translate("RunsImport",
                                                             "Run %1 of %2 (%3): %4, out of range; it was skipped.")
                                     .arg(i + 1)
                                     .arg(imported.runs.size())
                                     .arg(run.date.toString(Qt::ISODate), problem);
    }
    imported.runs = kept;
    return imported;
}

ImportedRuns RunLines(const QList<QByteArray>& lines, qsizetype firstLine) {
    ImportedRuns imported;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) continue;
        if (std::optional<RunRecord> run = RunFromLine(lines[i]))
            imported.runs << *run;
        else
            imported.warnings << QCoreApplication::translate("RunsImport",
                                                             "Line %1 is not a readable run and was skipped.")
                                     .arg(firstLine + i);
    }
    return imported;
}

namespace {

ImportedRuns FromJsonLines(const QByteArray& content) { return RunLines(content.split('\n'), 1); }

// A whole JSON document, or a history of one object per line (which does not parse as one document).
ImportedRuns FromJson(const QByteArray& content) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (document.isArray()) return RunsFromJsonArray(document.array());
    if (IsResultsJson(document.object())) return RunsFromResultsJson(document.object());
    if (content.trimmed().startsWith('['))
        return {{},
                {QCoreApplication::translate("RunsImport", "The file is not a JSON array of runs: %1.")
                     .arg(error.errorString())}};
    return FromJsonLines(content);
}

ImportedRuns FromCsv(const QByteArray& content) {
    const QList<QStringList> rows = CsvRows(QString::fromUtf8(content));
    if (rows.isEmpty()) return {};
    return IsResultsCsvHeader(rows[0]) ? RunsFromResultsCsv(rows) : RunsFromWideCsv(rows);
}

}  // namespace

ImportedRuns RunsFromJsonFile(const QByteArray& content) { return PlausibleRuns(FromJson(content)); }

ImportedRuns RunsFromCsvFile(const QByteArray& content) { return PlausibleRuns(FromCsv(content)); }

FileText Utf8OfFile(const QByteArray& content) {
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(content);
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder decoder(*marked, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(content);
        if (decoder.hasError())
            return {{}, QCoreApplication::translate("RunsImport", "The file is not readable text in its encoding.")};
        return {text.toUtf8(), {}};
    }
    const QByteArray utf8 = content.startsWith("\xEF\xBB\xBF") ? content.mid(3) : content;
    // a look at the start is enough to tell another encoding, and costs nothing on a long file
    constexpr qsizetype Start = qsizetype{64} * 1024;
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString start = decoder.decode(QByteArrayView(utf8).first(std::min(Start, utf8.size())));
    if (decoder.hasError() || start.contains(QChar(0)))
        return {{},
                QCoreApplication::translate("RunsImport",
                                            "The file is not UTF-8 text (UTF-16 and UTF-32 are read when "
                                            "they begin with a byte-order mark).")};
    return {utf8, {}};
}
