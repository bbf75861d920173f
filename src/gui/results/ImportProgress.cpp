#include "gui/results/ImportProgress.h"

#include "core/formats/ImportCounts.h"
#include "core/history/FirstWarnings.h"
#include "gui/results/RunsFileReader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

#include <exception>
#include <memory>

namespace {

constexpr qsizetype RunsPerTransaction = 2000;

// The work done on a thread of its own while the windows go on answering.
template <typename Work>
auto OffThread(Work work) {
    decltype(work()) result;
    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create([&] { result = work(); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    return result;
}

// Cancel asks to stop and says so; the dialog stays until the piece in hand is stored.
void KeepOpenOnCancel(QProgressDialog& dialog, bool& cancelled) {
    QObject::disconnect(&dialog, &QProgressDialog::canceled, &dialog, &QProgressDialog::cancel);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&dialog, &cancelled] {
        cancelled = true;
        dialog.setLabelText(QCoreApplication::translate("ImportProgress", "Stopping after the runs in hand..."));
    });
}

}  // namespace

ImportOutcome ImportWithProgress(QWidget* parent, RunStore& store, const QString& path) {
    ImportOutcome outcome;
    RunsFileReader reader(path);
    if (QString error; !reader.Open(error)) {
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
    KeepOpenOnCancel(dialog, outcome.cancelled);
    try {
        while (!reader.AtEnd() && !outcome.cancelled) {
            const ImportedRuns piece = OffThread([&reader] { return reader.Next(); });
            outcome.warnings += piece.warnings;
            for (qsizetype from = 0; from < piece.runs.size() && !outcome.cancelled; from += RunsPerTransaction) {
                outcome.added += store.Add(piece.runs.mid(from, RunsPerTransaction));
                QCoreApplication::processEvents();
            }
            dialog.setValue(reader.Permille());
        }
    } catch (const std::exception& error) {
        outcome.error = QCoreApplication::translate("ImportProgress", "The runs could not be added to the history:\n%1")
                            .arg(QString::fromUtf8(error.what()));
    }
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
