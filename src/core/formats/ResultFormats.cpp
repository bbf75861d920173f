#include "core/formats/ResultFormats.h"

#include "core/formats/ComparisonPage.h"
#include "core/formats/PageRuns.h"
#include "core/formats/ResultsCsv.h"
#include "core/formats/ResultsJson.h"
#include "core/formats/RunsFileReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {

// A CSV row holds one test of one run: there is no place for members beside the runs.
QByteArray CsvOf(const QList<RunRecord>& runs, const QJsonObject&) { return RunsToCsv(runs); }

}  // namespace

QString ResultFormat::Filter() const {
    return QStringLiteral("%1 (*.%2)")
        .arg(QCoreApplication::translate("ResultFormat", title.toUtf8().constData()), suffix);
}

const QList<ResultFormat>& ResultFormats() {
    static const QList<ResultFormat> formats{
        {QStringLiteral("json"), QStringLiteral("json"), QStringLiteral("JSON"), RunsToJson},
        {QStringLiteral("csv"), QStringLiteral("csv"), QStringLiteral("CSV"), CsvOf},
        // a comparison of the runs' series that holds the runs as well
        {QStringLiteral("html"), QStringLiteral("html"),
         QStringLiteral(QT_TRANSLATE_NOOP("ResultFormat", "Web page (HTML)")), RunsPage},
        // the history of before, one JSON object per line, which the JSON reader takes as well
        {QStringLiteral("jsonl"), QStringLiteral("jsonl"), QStringLiteral("JSON lines"), nullptr},
    };
    return formats;
}

const ResultFormat* FormatNamed(const QString& name) {
    for (const ResultFormat& format : ResultFormats())
        if (format.name == name) return &format;
    return nullptr;
}

const ResultFormat* FormatOfPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    for (const ResultFormat& format : ResultFormats())
        if (suffix.compare(format.suffix, Qt::CaseInsensitive) == 0) return &format;
    return nullptr;
}

QList<const ResultFormat*> WrittenFormats() {
    QList<const ResultFormat*> written;
    for (const ResultFormat& format : ResultFormats())
        if (format.write) written << &format;
    return written;
}

QString ReadFilter(const QString& title) {
    QStringList patterns;
    for (const ResultFormat& format : ResultFormats()) patterns << QStringLiteral("*.") + format.suffix;
    return QStringLiteral("%1 (%2)").arg(title, patterns.join(QLatin1Char(' ')));
}

ImportedRuns RunsFromFile(const QByteArray& content) {
    RunsFileReader reader(content);
    QString error;
    reader.Open(error);  // a buffer always opens
    return AllRuns(reader);
}
