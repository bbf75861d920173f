#pragma once

#include "core/history/MachineList.h"

#include <QPushButton>

#include <functional>

class QLineEdit;
class QTableWidget;
class QtResultsWindow;

// "Machines...": a window listing the history's machines, filterable; the machines selected there are
// compared in the Results window, as series. It opens on the machine of the run selected in the Results
// window, so a run's machine is one click away.
class MachinesCommand : public QPushButton {
    Q_OBJECT

public:
    explicit MachinesCommand(QtResultsWindow& results);

    // Lists the machines of the history's runs, the given one selected.
    void OpenOn(const QString& machineId);
    // Selects the runs of the selected machines in the Results window.
    void CompareSelected();

    QWidget* Window() const { return window_; }
    QLineEdit* Filter() const { return filter_; }
    QTableWidget* Table() const { return table_; }

private:
    void Fill();

    QtResultsWindow& results_;
    QWidget* window_;
    QLineEdit* filter_;
    QTableWidget* table_;
    QList<MachineSummary> machines_;
};
