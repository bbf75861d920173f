#pragma once

#include "core/history/MachineList.h"

#include <QPushButton>

#include <functional>

class QLabel;
class QLineEdit;
class QTableWidget;
class QtResultsWindow;

// "Machines...": a window listing the history's machines with their median per test, filterable; an id
// measured under two host names is flagged as a likely cloned image. The machines selected there are
// compared in the Results window, as series. It opens on the machine of the run selected in the Results
// window, so a run's machine is one click away.
class MachinesCommand : public QPushButton {
    Q_OBJECT

public:
    explicit MachinesCommand(QtResultsWindow& results);

    // Lists the machines of the store (read on the Results window's worker), the given one selected.
    void OpenOn(const QString& machineId);
    // Selects the runs of the selected machines in the Results window.
    void CompareSelected();

    QWidget* Window() const { return window_; }
    QLineEdit* Filter() const { return filter_; }
    QTableWidget* Table() const { return table_; }
    QString Status() const;

private:
    void Show(const QList<MachineSummary>& machines, const QString& machineId);
    void Fill();

    QtResultsWindow& results_;
    QWidget* window_;
    QLineEdit* filter_;
    QTableWidget* table_;
    QLabel* status_;  // how many machines, and whether an id has two hosts
    QList<MachineSummary> machines_;
};
