#pragma once

#include "core/history/RunSeries.h"
#include "core/history/RunStore.h"
#include "core/stats/Comparison.h"
#include "core/stats/MedianComparison.h"
#include "ports/files/OutputFile.h"
#include "ports/ui/ResultsWindow.h"

#include <QWidget>

#include <QSet>

#include <functional>

class ComparisonCharts;
class QFileSystemWatcher;
class SeriesCharts;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class RunsTableModel;
class QProgressBar;
class QTableView;
class QThreadPool;
class QTimer;

// "TAVORN Lite Results": the saved runs in a sortable table, newest first; the selected runs that are
// shown in the chart are compared test by test, or their series (machines, or the values of a tag) against a
// reference series, by default this machine's largest. An ordinary window: it may stay open during a run, and
// it follows the store (Refresh, F5, reads it at once). Listings run on a worker thread, the window showing
// that it waits, so a large or slow store never freezes it.
class QtResultsWindow : public QWidget, public ResultsWindow {
    Q_OBJECT

public:
    // Exports and charts are written through `files`.
    QtResultsWindow(RunStore& store, OutputFile& files, QWidget* parent = nullptr);
    ~QtResultsWindow() override;

    void Open() override;
    void HistoryChanged() override;

    // Reads the store again, keeping the selection, the hidden runs and the reference where they remain.
    void Reload();
    // Runs `work` on the worker thread, the window showing that it waits, then what it returns on this one.
    // A failure is shown in the status line.
    void InBackground(std::function<std::function<void()>()> work);
    // Waits until the store work started so far is done and shown (before the store is chosen anew).
    void FinishStoreWork();
    RunStore& Store() const { return store_; }
    // The commands behind the buttons, without their file dialogs; failures are shown in a box.
    void ExportTo(const QString& path);
    void ImportFrom(const QString& path);
    bool SaveChartTo(const QString& path);
    // Asks first; true when the runs were deleted.
    bool DeleteSelected();

    QTableView* Table() const { return table_; }
    QComboBox* CompareByBox() const { return by_; }
    QComboBox* ReferenceBox() const { return reference_; }
    // Runs up to a handful, series beyond (0), always series (1), always runs (2).
    QComboBox* ViewBox() const { return view_; }
    // Series by machine (0), or by the value of one of the compared runs' tags (1 on, each a tag's key).
    QComboBox* GroupBox() const { return group_; }
    // This machine's id: its largest series is the reference until the user picks another.
    void SetThisMachine(const QString& machineId);
    QWidget* Charts() const;
    QString Status() const;
    // The selected runs in table order, and those of them shown in the chart.
    QList<RunRecord> SelectedRuns() const;
    QList<RunRecord> ComparedRuns() const;
    void SetShownInChart(int row, bool shown);
    // The machine of the first selected run; empty without a selection.
    QString SelectedMachine() const;
    // Selects (and so compares) exactly the runs of these machines.
    void SelectMachines(const QStringList& machineIds);
    // A command of another room's among the file commands.
    void AddCommand(QWidget* command);
    // The verdicts' noise threshold, a fraction (the setting Results/Noise).
    void SetNoise(double noise);

private:
    // Writes the file whole; a failure is shown in a box.
    bool WriteFile(const QString& path, const QByteArray& bytes);
    void BuildControls();
    void NameControls();
    void BuildKeys();
    void FitIntoScreen();
    QList<RunRecord> RecordsOf(const QStringList& runIds);
    void ShowStatus(const QString& note);
    void ShowKeys(const QList<RunKey>& keys, const QString& failure);
    void SelectRows(const std::function<bool(const RunKey&)>& wanted);
    QList<int> SelectedRows() const;
    void UpdateComparison();
    bool ShowsSeries(int compared) const;
    void ShowSeries(const QList<RunRecord>& runs, CompareBy by);
    void WatchStore();
    QString StoreStamp() const;
    void UpdateReferenceBox(const QList<RunRecord>& compared);
    void UpdateReferenceBox(const QList<RunSeries>& series, int reference);
    int ReferenceSeries(const QList<RunRecord>& runs, const QList<RunSeries>& series) const;
    void UpdateGroupBox(const QList<RunRecord>& compared);
    QString GroupTag() const;
    void PollStore();
    void UpdateButtons();
    void ShowError(const QString& text);
    void AskExportPath();
    void AskImportPath();
    void AskChartPath();

    RunStore& store_;
    OutputFile& files_;
    QString referenceRunId_;
    QString referenceSeries_;  // the key of the series the user chose; empty: the default
    bool referenceIsSeries_ = false;
    QString groupTag_;  // the tag the user groups by, kept while the compared runs lack it
    QString thisMachine_;
    QString newest_;  // the newest run's id as the last reading found it
    RunsTableModel* model_;
    QTableView* table_;
    QThreadPool* worker_;
    QProgressBar* busy_;
    int waiting_ = 0;       // store work started and not yet shown
    QString listed_;        // how many runs the store holds
    QString note_;          // on the selection
    QStringList warnings_;  // runs read for the table that could not be read
    QComboBox* by_;
    QComboBox* reference_;
    QComboBox* view_;
    QComboBox* group_;
    QPushButton* delete_;
    QPushButton* export_;
    QPushButton* saveChart_;
    QLabel* status_;
    QHBoxLayout* fileCommands_ = nullptr;
    ComparisonCharts* charts_;
    SeriesCharts* series_;
    QWidget* chartArea_;           // the run or series charts, whichever shows
    QFileSystemWatcher* watcher_;  // runs the command line adds while the window is open
    QString stamp_;                // the store files as the last listing found them
    QTimer* poll_;                 // a server's new runs: no file to watch
    VerdictRules rules_;           // the verdicts' threshold from the setting, busy runs left out
    int comparisons_ = 0;          // comparisons asked for: a history read for an older one shows nothing
};
