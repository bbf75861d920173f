/*
 * Shows the store's machines in a table of their own window and passes the selected ones back to
 * the results window. A click on the button leads to OpenOn(), which has the store read in the
 * background and then calls Show() with the result. Show() keeps the list in machines_, and Fill()
 * rebuilds the rows from it at each change of the filter without asking the store again. The
 * machine id travels in the user data of each row's host cell, which is how rows are selected and
 * compared.
 */
#include "gui/results/MachinesCommand.h"

#include "core/TestCatalog.h"
#include "core/history/RunIdentity.h"
#include "gui/CloseKeys.h"
#include "gui/results/QtResultsWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The facts, then one column per test with the machine's median rate, then the id.
enum Column { Host, PcName, Processor, Processors, Memory, System, Runs, LastRun, FirstMedian };
// The eight facts take columns 0 to 7 and the medians start at 8, so with 10 tests the id would
// stand in column 18.
constexpr int MachineIdColumn = FirstMedian + static_cast<int>(TestCount);

// The order must match Column and Cells(). The test columns follow TestCatalog here and there, so
// TestCount has to equal its number of entries.
QStringList Headers() {
    QStringList headers{MachinesCommand::tr("Host"),        MachinesCommand::tr("PC Name"),
                        MachinesCommand::tr("Processor"),   MachinesCommand::tr("Processors"),
                        MachinesCommand::tr("Memory (MB)"), MachinesCommand::tr("Operating system"),
                        MachinesCommand::tr("Runs"),        MachinesCommand::tr("Last run")};
    for (const TestEntry& test : TestCatalog)
        headers << MachinesCommand::tr("%1 median (%2)")
                       .arg(QString::fromLatin1(test.name), QString::fromLatin1(test.unit));
    return headers << MachinesCommand::tr("Machine id");
}

// Every host name of a cloned machine, flagged: its runs may be two machines'.
QString HostText(const MachineSummary& m) {
    if (!m.Cloned()) return m.host;
    return MachinesCommand::tr("%1 (cloned image?)").arg(m.hosts.join(QStringLiteral(", ")));
}

// The id is followed by a note on its origin where it was derived. This text is for display only;
// comparisons use the plain id.
QString IdText(const MachineSummary& m) {
    if (m.derivedId) return m.machineId + MachinesCommand::tr(" (derived from the facts)");
    if (IsHostNameMachineId(m.machineId)) return m.machineId + MachinesCommand::tr(" (from the host name)");
    return m.machineId;
}

QStringList Cells(const MachineSummary& m) {
    const QLocale locale;
    QStringList cells{HostText(m),
                      m.pcName,
                      m.processor,
                      locale.toString(m.processors),
                      locale.toString(qint64(m.memoryMB)),
                      m.os,
                      locale.toString(m.runs),
                      m.lastRun.toString(QStringLiteral("yyyy-MM-dd HH:mm"))};
    // The medians are looked up by the test's key, not by position. A test without a median adds
    // an empty cell, as leaving it out would shift the later columns and the id to the left.
    for (const TestEntry& test : TestCatalog) {
        const auto median = std::find_if(m.medians.begin(), m.medians.end(), [&test](const TestMedian& one) {
            return one.test == QLatin1String(test.key);
        });
        cells << (median == m.medians.end() ? QString() : locale.toString(median->rate, 'f', 1));
    }
    return cells << IdText(m);
}

}  // namespace

// The window is a child of the results window and is deleted with it. The widgets made without a
// parent get theirs when the layouts are set on the window.
MachinesCommand::MachinesCommand(QtResultsWindow& results)
    : QPushButton(tr("&Machines...")),
      results_(results),
      window_(new QWidget(&results, Qt::Window)),
      filter_(new QLineEdit),
      table_(new QTableWidget(0, MachineIdColumn + 1)),
      status_(new QLabel) {
    window_->setWindowTitle(tr("TAVORN Lite Machines"));
    // The table already has its full number of columns here, as the initializer counts the id
    // column as well.
    table_->setHorizontalHeaderLabels(Headers());
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next widget instead of from cell to cell, so the keyboard can leave the
    // table.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setAccessibleName(tr("Machines"));
    filter_->setAccessibleName(tr("Filter"));
    auto* caption = new QLabel(tr("&Filter:"));
    caption->setBuddy(filter_);
    auto* compare = new QPushButton(tr("&Compare Selected"));
    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addWidget(filter_, 1);
    top->addWidget(compare);
    auto* layout = new QVBoxLayout(window_);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);
    window_->resize(900, 360);
    CloseOnKeys(*window_);
    connect(filter_, &QLineEdit::textChanged, this, [this] { Fill(); });
    connect(compare, &QPushButton::clicked, this, [this] { CompareSelected(); });
    connect(this, &QPushButton::clicked, this, [this] { OpenOn(results_.SelectedMachine()); });
}

// The machines are summed up by the store on the window's worker; the window shows at once and fills in.
void MachinesCommand::OpenOn(const QString& machineId) {
    status_->setText(tr("Reading the machines of %1...").arg(results_.Store().Name()));
    table_->setRowCount(0);
    window_->show();
    window_->raise();
    window_->activateWindow();
    // The first function only reads the store and touches no widget. It hands back a second one
    // that updates the window and holds copies of the list and the id, as both outlive this call.
    results_.InBackground([this, machineId] {
        const QList<MachineSummary> machines = results_.Store().Machines();
        return [this, machines, machineId] { Show(machines, machineId); };
    });
}

void MachinesCommand::Show(const QList<MachineSummary>& machines, const QString& machineId) {
    machines_ = machines;
    const int cloned = static_cast<int>(
        std::count_if(machines.begin(), machines.end(), [](const MachineSummary& m) { return m.Cloned(); }));
    status_->setText(tr("%n machine(s)", nullptr, static_cast<int>(machines.size())) +
                     (cloned > 0
                          ? QStringLiteral("; ") +
                                tr("%n id(s) with more than one host name: a copied system image?", nullptr, cloned)
                          : QString()));
    // Clearing a field that holds text emits textChanged and so fills the table already, but an
    // empty field emits nothing; the call below covers that case. machines_ must be set before
    // either.
    filter_->clear();
    Fill();
    // The row is found by its stored id. If no row has it, nothing is selected.
    for (int row = 0; row < table_->rowCount(); ++row)
        if (table_->item(row, Host)->data(Qt::UserRole).toString() == machineId) table_->selectRow(row);
}

void MachinesCommand::Fill() {
    // Removing all rows also drops the selection, so a selection does not survive a change of the
    // filter.
    table_->setRowCount(0);
    for (const MachineSummary& machine : machines_) {
        if (!MachineMatches(machine, filter_->text())) continue;
        // The row count before the insertion is the index of the new last row, so the machines
        // keep the order of the list.
        const int row = table_->rowCount();
        table_->insertRow(row);
        const QStringList cells = Cells(machine);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Only the median columns are aligned to the right; the id after them is text.
            if (column >= FirstMedian && column < MachineIdColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, column, item);
        }
        // The plain id is kept beside the shown host name, since neither the host text nor the id
        // column with its notes can serve as a key. The item exists only after the loop above.
        table_->item(row, Host)->setData(Qt::UserRole, machine.machineId);
    }
    table_->resizeColumnsToContents();
}

void MachinesCommand::CompareSelected() {
    QStringList ids;
    // selectedRows() lists rows selected across all columns, which whole-row selection ensures, so
    // each machine is added once. With nothing selected, an empty list is passed on.
    for (const QModelIndex& row : table_->selectionModel()->selectedRows())
        ids << table_->item(row.row(), Host)->data(Qt::UserRole).toString();
    results_.SelectMachines(ids);
    results_.raise();
    results_.activateWindow();
}

QString MachinesCommand::Status() const { return status_->text(); }
