#include "gui/results/MachinesCommand.h"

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

enum Column { Host, PcName, Processor, Processors, Memory, System, Runs, LastRun, MachineId, ColumnCount };

QStringList Headers() {
    return {
        MachinesCommand::tr("Host"),       MachinesCommand::tr("PC Name"),     MachinesCommand::tr("Processor"),
        MachinesCommand::tr("Processors"), MachinesCommand::tr("Memory (MB)"), MachinesCommand::tr("Operating system"),
        MachinesCommand::tr("Runs"),       MachinesCommand::tr("Last run"),    MachinesCommand::tr("Machine id")};
}

QStringList Cells(const MachineSummary& m) {
    const QLocale locale;
    return {m.host,
            m.pcName,
            m.processor,
            locale.toString(m.processors),
            locale.toString(qint64(m.memoryMB)),
            m.os,
            locale.toString(m.runs),
            m.lastRun.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            m.derivedId ? m.machineId + MachinesCommand::tr(" (derived from the facts)") : m.machineId};
}

}  // namespace

MachinesCommand::MachinesCommand(QtResultsWindow& results)
    : QPushButton(tr("&Machines...")),
      results_(results),
      window_(new QWidget(&results, Qt::Window)),
      filter_(new QLineEdit),
      table_(new QTableWidget(0, ColumnCount)) {
    window_->setWindowTitle(tr("TAVORN Lite Machines"));
    table_->setHorizontalHeaderLabels(Headers());
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    window_->resize(900, 360);
    CloseOnKeys(*window_);
    connect(filter_, &QLineEdit::textChanged, this, [this] { Fill(); });
    connect(compare, &QPushButton::clicked, this, [this] { CompareSelected(); });
    connect(this, &QPushButton::clicked, this, [this] {
        const QList<RunRecord> selected = results_.SelectedRuns();
        OpenOn(selected.isEmpty() ? QString() : MachineIdOf(selected.front()));
    });
}

void MachinesCommand::OpenOn(const QString& machineId) {
    QList<RunRecord> runs;
    for (const RunRecord& run : results_.Runs()) runs << run;
    machines_ = MachinesOf(runs);
    filter_->clear();
    Fill();
    for (int row = 0; row < table_->rowCount(); ++row)
        if (table_->item(row, Host)->data(Qt::UserRole).toString() == machineId) table_->selectRow(row);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void MachinesCommand::Fill() {
    table_->setRowCount(0);
    for (const MachineSummary& machine : machines_) {
        if (!MachineMatches(machine, filter_->text())) continue;
        const int row = table_->rowCount();
        table_->insertRow(row);
        const QStringList cells = Cells(machine);
        for (int column = 0; column < ColumnCount; ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
        table_->item(row, Host)->setData(Qt::UserRole, machine.machineId);
    }
    table_->resizeColumnsToContents();
}

void MachinesCommand::CompareSelected() {
    QStringList ids;
    for (const QModelIndex& row : table_->selectionModel()->selectedRows())
        ids << table_->item(row.row(), Host)->data(Qt::UserRole).toString();
    results_.SelectWhere([&ids](const RunRecord& run) { return ids.contains(MachineIdOf(run)); });
    results_.raise();
    results_.activateWindow();
}
