/*
 * Turns the finished results into a history record and appends it. The warnings hint is set before
 * the append, so it shows even if the history cannot be written.
 */
#include "core/HandlerErrors.h"
#include "core/MainWindowLogic.h"
#include "core/PreciseHints.h"
#include "core/conditions/RunWarnings.h"
#include "core/history/ResultsHistory.h"
#include "core/history/RunFromStore.h"

#include <QCoreApplication>
#include <exception>

void MainWindowLogic::AppendRunToHistory(double clockMHz) {
    // A stopped run is still recorded, but marked as not complete.
    const RunRecord run = RunFromStore(ports_.machine, ports_.location, store_, clockMHz, !store_.stopped);
    ShowWarningsHint(ports_.window.controls, store_, WarningLines(WarningsOf(run), true));
    AppendToHistory(run);
}

// The results stay on the labels either way; the box only says that the history missed this run.
bool MainWindowLogic::AppendToHistory(const RunRecord& run) {
    // The results window is told of the change only after the append succeeded; a standard
    // exception from either step shows the box and returns false.
    try {
        AppendRun(ports_.history, run);
        ports_.dialogs.results.HistoryChanged();
        return true;
    } catch (const std::exception& error) {
        ports_.window.boxes.Show(
            QCoreApplication::translate("HistoryAppend", "The results could not be added to the history %1:\n%2")
                .arg(ports_.history.Path(), ErrorText(error)),
            BoxIcon::Error);
        return false;
    }
}
