#include "gui/results/ImportProgress.h"

#include "core/formats/ImportCounts.h"
#include "core/formats/RunsFileReader.h"
#include "core/history/FirstWarnings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <exception>
#include <memory>

namespace {

constexpr qsizetype RunsPerTransaction = 2000;
constexpr int ProgressMilliseconds = 100;

// What the worker and the window share while an import goes on.
struct ImportShared {
    std::atomic<bool> cancel{false};
    std::atomic<int> permille{0};
};

// Reads and stores on the worker, a piece and a transaction at a time, until the end, a failure or Cancel.
ImportOutcome ReadAndStore(RunsFileReader& reader, RunStore& store, ImportShared& shared) {
    ImportOutcome outcome;
    try {
        while (!reader.AtEnd() && !shared.cancel) {
            const ImportedRuns piece = reader.Next();
            outcome.warnings += piece.warnings;
            if (!piece.fault.isEmpty()) outcome.warnings << piece.fault;
            for (qsizetype from = 0; from < piece.runs.size() && !shared.cancel; from += RunsPerTransaction)
                outcome.added += store.Add(piece.runs.mid(from, RunsPerTransaction));
            shared.permille = reader.Permille();
        }
    } catch (const std::exception& error) {
        outcome.error = QCoreApplication::translate("ImportProgress", "The runs could not be added to the history:\n%1")
                            .arg(QString::fromUtf8(error.what()));
    }
    outcome.cancelled = shared.cancel;
    return outcome;
}

// Cancel asks the worker to stop and says so; the dialog stays until the transaction in hand is over.
void KeepOpenOnCancel(QProgressDialog& dialog, ImportShared& shared) {
    QObject::disconnect(&dialog, &QProgressDialog::canceled, &dialog, &QProgressDialog::cancel);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&dialog, &shared] {
        shared.cancel = true;
        dialog.setLabelText(QCoreApplication::translate("ImportProgress", "Stopping after the runs in hand..."));
    });
}

}  // namespace

// The store gives each thread a connection of its own: the worker's writes never wait on the window's thread,
// and the windows go on answering while a busy store makes the worker wait.
ImportOutcome ImportWithProgress(QWidget* parent, RunStore& store, const QString& path) {
    RunsFileReader reader(path);
    if (QString error; !reader.Open(error)) {
        ImportOutcome outcome;
        outcome.error = QCoreApplication::translate("ImportProgress", "%1 could not be read:\n%2").arg(path, error);
        return outcome;
    }
    QProgressDialog dialog(
        QCoreApplication::translate("ImportProgress", "Importing %1...").arg(QFileInfo(path).fileName()),
        QCoreApplication::translate("ImportProgress", "Cancel"), 0, 1000, parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(300);
    ImportShared shared;
    KeepOpenOnCancel(dialog, shared);
    ImportOutcome outcome;
    QEventLoop loop;
    QTimer progress;
    QObject::connect(&progress, &QTimer::timeout, &dialog, [&] { dialog.setValue(shared.permille); });
    progress.start(ProgressMilliseconds);
    const std::unique_ptr<QThread> worker(QThread::create([&] { outcome = ReadAndStore(reader, store, shared); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    return outcome;
}

QString ImportOutcomeText(const ImportOutcome& outcome, const QString& file) {
    QStringList text;
    if (!outcome.error.isEmpty()) text << outcome.error;
    if (outcome.cancelled) text << QCoreApplication::translate("ImportProgress", "The import was cancelled.");
    const bool storedAny = outcome.added.added + outcome.added.alreadyStored + outcome.added.storedDifferent +
                               outcome.added.refused.size() >
                           0;
    if (storedAny || (outcome.error.isEmpty() && !outcome.cancelled)) text << ImportCountsText(outcome.added, file);
    if (!outcome.added.notes.isEmpty()) text << FirstWarnings(outcome.added.notes);
    if (!outcome.warnings.isEmpty()) text << FirstWarnings(outcome.warnings);
    return text.join(QLatin1Char('\n'));
}
