#include "cli/FilesImport.h"

#include "core/formats/ImportCounts.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString CountsText(const FilesCounts& counts) {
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
    import.total.refused += static_cast<int>(read.warnings.size());
    if (read.runs.isEmpty()) {
        import.unreadable = true;
        import.notes << QCoreApplication::translate("Cli", "%1 holds no run").arg(path);
        return;
    }
    AddedRuns added;
    try {
        added = store.Add(read.runs);
    } catch (const std::exception& error) {
        import.storeFailed = true;
        import.notes
            << QCoreApplication::translate("Cli", "%1: no run stored: %2").arg(path, QString::fromUtf8(error.what()));
        return;
    }
    import.notes += added.notes;
    for (const RefusedRun& refused : added.refused) import.notes << path + QStringLiteral(": ") + refused.reason;
    import.notes << ImportCountsText(added, path);
    import.total.added += added.added;
    import.total.alreadyStored += added.alreadyStored + added.storedDifferent;
    import.total.refused += static_cast<int>(added.refused.size());
}

}  // namespace

FilesImport ImportFiles(const QStringList& files, RunStore& store) {
    FilesImport import;
    for (const QString& path : files) ImportFile(path, store, import);
    return import;
}

QByteArray ImportOutput(const FilesCounts& counts, const ResultFormat* format) {
    if (!format) return (CountsText(counts) + QLatin1Char('\n')).toUtf8();
    const QJsonObject imported{
        {"added", counts.added}, {"alreadyStored", counts.alreadyStored}, {"refused", counts.refused}};
    return QJsonDocument(QJsonObject{{"imported", imported}}).toJson();
}
