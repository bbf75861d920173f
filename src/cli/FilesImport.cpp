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
    AddedRuns added;
    try {
        added = store.Add(read.runs);
    } catch (const std::exception& error) {
        import.storeFailed = true;
        import.notes
            << QCoreApplication::translate("Cli", "%1: no run stored: %2").arg(path, QString::fromUtf8(error.what()));
        return;
    }
    // what the store itself says it did, never a difference of counts
    counts.added = added.added;
    counts.alreadyStored = added.alreadyStored + added.storedDifferent;
    counts.refused += static_cast<int>(added.refused.size());
    import.total.added += counts.added;
    import.total.alreadyStored += counts.alreadyStored;
    import.total.refused += static_cast<int>(added.refused.size());
    import.notes << path + QStringLiteral(": ") + CountsText(counts);
    if (added.storedDifferent > 0)
        import.notes << path + QStringLiteral(": ") +
                            QCoreApplication::translate(
                                "Cli", "%n run(s) already stored with different content; the stored one(s) kept",
                                nullptr, added.storedDifferent);
    for (const RefusedRun& refused : added.refused)
        import.notes << QCoreApplication::translate("Cli", "%1: run %2 refused: %3")
                            .arg(path, refused.run.runId, refused.reason);
    import.notes += added.notes;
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
