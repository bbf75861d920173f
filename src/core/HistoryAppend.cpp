#include "core/HandlerErrors.h"
#include "core/MainWindowLogic.h"
#include "core/PreciseHints.h"
#include "core/conditions/RunWarnings.h"
#include "core/history/ResultsHistory.h"
#include "core/history/RunFromStore.h"

#include <exception>

// The results stay on the labels either way; the box only says that the history missed this run.
void MainWindowLogic::AppendRunToHistory(double clockMHz) {
    try {
        const RunRecord run = RunFromStore(ports_.machine, ports_.location, store_, clockMHz, !store_.stopped);
        ShowWarningsHint(ports_.window.controls, store_, WarningLines(WarningsOf(run), true));
        AppendRun(ports_.history, run);
        ports_.dialogs.results.HistoryChanged();
    } catch (const std::exception& error) {
        ports_.window.boxes.Show(QStringLiteral("The results could not be added to the history %1:\n%2")
                          .arg(ports_.history.Path(), ErrorText(error)),
                      BoxIcon::Error);
    }
}
