#include "cli/FilesImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString CountsText(const ImportCounts& counts) {
    return QCoreApplication::translate("Cli", "%1 added, %2 already stored, %3 refused")
        .arg(counts.added)
        .arg(counts.alreadyStored)
        .arg(counts.refused);
}

void ImportFile(const QString& path, RunStore& store, FilesImport& import) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        import.unreadable = true;
        import.notes << QCoreApplication::translate("Cli", "cannot read %1: %2").arg(path, file.errorString());
        return;
    }
    const ImportedRuns read = RunsFromFile(file.readAll());
    for (const QString& warning : read.warnings) import.notes << path + QStringLiteral(": ") + warning;
    ImportCounts counts{.added = 0, .alreadyStored = 0, .refused = static_cast<int>(read.warnings.size())};
    import.total.refused += counts.refused;
    if (read.runs.isEmpty()) {
        import.unreadable = true;
        import.notes << QCoreApplication::translate("Cli", "%1 holds no run").arg(path);
        return;
    }
    try {
        counts.added = store.Add(read.runs);
    } catch (const std::exception& error) {
        import.storeFailed = true;
        import.notes
            << QCoreApplication::translate("Cli", "%1: no run stored: %2").arg(path, QString::fromUtf8(error.what()));
        return;
    }
    counts.alreadyStored = static_cast<int>(read.runs.size()) - counts.added;
    import.total.added += counts.added;
    import.total.alreadyStored += counts.alreadyStored;
    import.notes << path + QStringLiteral(": ") + CountsText(counts);
}

}  // namespace

FilesImport ImportFiles(const QStringList& files, RunStore& store) {
    FilesImport import;
    for (const QString& path : files) ImportFile(path, store, import);
    return import;
}

QByteArray ImportOutput(const ImportCounts& counts, const ResultFormat* format) {
    if (!format) return (CountsText(counts) + QLatin1Char('\n')).toUtf8();
    const QJsonObject imported{
        {"added", counts.added}, {"alreadyStored", counts.alreadyStored}, {"refused", counts.refused}};
    return QJsonDocument(QJsonObject{{"imported", imported}}).toJson();
}
