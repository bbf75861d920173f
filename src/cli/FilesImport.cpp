/*
 * Reads files piece by piece, adds their runs to the store and gathers counts and notes in one
 * FilesImport. ImportFile opens a file and hands the reader to StoreRuns, which returns what the
 * store did and counts what the reader refused; ImportFile then joins both into the file's counts
 * and the totals. A file that cannot be opened or stored leaves a note and a flag, and the loop
 * goes on to the next.
 */
#include "cli/FilesImport.h"

#include "core/formats/ImportCounts.h"
#include "core/formats/RunsFileReader.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString CountsText(const ImportCounts& counts) {
    return QCoreApplication::translate("Cli", "%1 added, %2 already stored, %3 refused")
        .arg(counts.added)
        .arg(counts.alreadyStored)
        .arg(counts.refused);
}

// The file's runs a piece at a time, each piece one Add: a file of a gigabyte never lies in memory whole.
// `read` tells whether the file held any run; `failed` whether the store stopped taking them.
AddedRuns StoreRuns(RunsFileReader& reader, RunStore& store, const QString& path, FilesImport& import,
                    ImportCounts& counts, bool& read, bool& failed) {
    // Declared outside the try, so that pieces added before an exception still count and decide
    // between "no run stored" and "no more runs stored".
    AddedRuns added;
    try {
        while (!reader.AtEnd()) {
            const ImportedRuns piece = reader.Next();
            for (const QString& warning : piece.warnings) import.notes << path + QStringLiteral(": ") + warning;
            if (!piece.fault.isEmpty()) import.notes << path + QStringLiteral(": ") + piece.fault;
            // Each warning counts as one refusal on top of the unread ones: two warnings and an
            // unread of 3 add 5.
            counts.refused += static_cast<int>(piece.warnings.size() + piece.unread);
            if (piece.runs.isEmpty()) continue;
            // Set before Add, so that a file whose first Add throws is reported as a store failure
            // and not as a file without runs.
            read = true;
            added += store.Add(piece.runs);
        }
    } catch (const std::exception& error) {
        failed = true;
        import.notes << (added.added + added.alreadyStored + added.storedDifferent == 0
                             ? QCoreApplication::translate("Cli", "%1: no run stored: %2")
                             : QCoreApplication::translate("Cli", "%1: no more runs stored: %2"))
                            .arg(path, QString::fromUtf8(error.what()));
    }
    return added;
}

void ImportFile(const QString& path, RunStore& store, FilesImport& import) {
    RunsFileReader reader(path);
    if (QString error; !reader.Open(error)) {
        import.unreadable = true;
        import.notes << QCoreApplication::translate("Cli", "cannot read %1: %2").arg(path, error);
        return;
    }
    ImportCounts counts;
    bool read = false;
    bool failed = false;
    const AddedRuns added = StoreRuns(reader, store, path, import, counts, read, failed);
    import.storeFailed = import.storeFailed || failed;
    // Without a run only the reader's refusals go into the totals. If an exception ended the
    // reading, its note is there already, so the file is not also called unreadable or empty.
    if (!read) {
        import.total.refused += counts.refused;
        import.unreadable = import.unreadable || !failed;
        if (!failed) import.notes << QCoreApplication::translate("Cli", "%1 holds no run").arg(path);
        return;
    }
    // the store's own figures: a run stored already with other content is counted as stored, and named
    counts.added = added.added;
    // With 3 added, 4 already stored and 1 stored with other content, the file's line says 3
    // added, 5 already stored.
    counts.alreadyStored = added.alreadyStored + added.storedDifferent;
    counts.refused += static_cast<int>(added.refused.size());
    import.total.added += counts.added;
    import.total.alreadyStored += counts.alreadyStored;
    import.total.refused += counts.refused;
    import.notes << added.notes;
    if (added.storedDifferent > 0) {
        // Only this one figure is filled in, as the line from CountsText gives the others.
        AddedRuns different;
        different.storedDifferent = added.storedDifferent;
        import.notes << ImportCountsText(different, path);
    }
    import.notes << path + QStringLiteral(": ") + CountsText(counts);
    for (const RefusedRun& refused : added.refused)
        import.notes << QCoreApplication::translate("Cli", "%1: run %2 refused: %3")
                            .arg(path, refused.run.runId, refused.reason);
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
