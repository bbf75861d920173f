#include "gui/results/RunsTableModel.h"

#include "core/TestCatalog.h"
#include "core/conditions/RunWarnings.h"
#include "core/memdisk/DiskFigure.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QStyle>

namespace {

// The display adapter as the report names it; "?" where the machine did not tell.
QString DisplayText(const QString& adapter) {
    return adapter.isEmpty() || adapter == QLatin1String("?")
               ? QCoreApplication::translate("QtResultsWindow", "adapter unknown")
               : adapter;
}

// Everything the run keeps about its machine, for the row's hint.
QString MachineText(const RunRecord& run) {
    const MachineFacts& m = run.machine;
    const int processors = m.processorCount;
    return QCoreApplication::translate(
               "QtResultsWindow",
               "%1, %2 MHz, L1 %3/%4 KB, L2 %5 KB, %n processor(s)\n%6\nMemory %7 MB (free %8 MB)\n"
               "Display %9 (%10x%11, %12-bit)\nWork location %13 %14 (%15), free %16 MB of %17 MB\n%18%19",
               nullptr, processors)
        .arg(m.processor)
        .arg(m.clockMHz, 0, 'f', 2)
        .arg(m.l1DataKB)
        .arg(m.l1InstKB)
        .arg(m.l2KB)
        .arg(m.os)
        .arg(m.memoryTotalMB)
        .arg(m.memoryFreeMB)
        .arg(DisplayText(m.display))
        .arg(m.screenWidth)
        .arg(m.screenHeight)
        .arg(m.colorDepth)
        .arg(m.workDrive, m.workPath, m.fileSystem)
        .arg(m.freeMB)
        .arg(m.totalMB)
        .arg(run.yourName.isEmpty()
                 ? QString()
                 : QCoreApplication::translate("QtResultsWindow", "Your name: %1, ").arg(run.yourName),
             run.complete ? QCoreApplication::translate("QtResultsWindow", "complete run")
                          : QCoreApplication::translate("QtResultsWindow", "stopped run"));
}

// The test of a column, or none when the run has no result for it.
const TestResult* TestOf(const RunRecord& run, int column) {
    return run.Test(QString::fromLatin1(TestCatalog[column - RunsTableModel::FirstTestColumn].key));
}

QString SecondsText(double seconds) { return QLocale().toString(seconds, 'f', 4); }

}  // namespace

RunsTableModel::RunsTableModel(QObject* parent)
    : QAbstractTableModel(parent), warning_(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning)) {}

void RunsTableModel::SetRuns(const QList<RunRecord>& runs) {
    beginResetModel();
    runs_ = runs;
    endResetModel();
}

int RunsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(runs_.size());
}

int RunsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FirstTestColumn + static_cast<int>(std::size(TestCatalog));
}

QVariant RunsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    const char* const names[FirstTestColumn] = {
        QT_TRANSLATE_NOOP("QtResultsWindow", "Chart"), QT_TRANSLATE_NOOP("QtResultsWindow", "Date"),
        QT_TRANSLATE_NOOP("QtResultsWindow", "PC Name"), QT_TRANSLATE_NOOP("QtResultsWindow", "Processor"),
        QT_TRANSLATE_NOOP("QtResultsWindow", "Total")};
    if (section < FirstTestColumn) return QCoreApplication::translate("QtResultsWindow", names[section]);
    return QString::fromLatin1(TestCatalog[section - FirstTestColumn].name);
}

Qt::ItemFlags RunsTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == ChartColumn ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant RunsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const RunRecord& run = runs_[index.row()];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole: return Text(run, column);
    case SortRole: return SortKey(run, column);
    case Qt::ToolTipRole: return Hint(run, column);
    case Qt::CheckStateRole:
        if (column != ChartColumn) return {};
        return ShownInChart(run.runId) ? Qt::Checked : Qt::Unchecked;
    case Qt::DecorationRole:
        if (column != DateColumn || WarningsOf(run).isEmpty()) return {};
        return warning_;
    case Qt::FontRole: {
        const TestResult* test = column >= FirstTestColumn ? TestOf(run, column) : nullptr;
        if (!test || !test->compressed) return {};
        QFont font;
        font.setItalic(true);
        return font;
    }
    default: return {};
    }
}

// A stopped run says so on its date; a figure the file system's compression made is marked.
QVariant RunsTableModel::Text(const RunRecord& run, int column) const {
    switch (column) {
    case ChartColumn: return QString();
    case DateColumn: {
        const QString date = run.date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return run.complete ? date : date + QCoreApplication::translate("QtResultsWindow", " (stopped)");
    }
    case PcNameColumn: return run.pcName;
    case ProcessorColumn: return run.machine.processor;
    case TotalColumn: return SecondsText(run.TotalSeconds());
    }
    const TestResult* test = TestOf(run, column);
    if (!test) return QString();
    return test->compressed ? SecondsText(test->seconds) + QStringLiteral(" *") : SecondsText(test->seconds);
}

QVariant RunsTableModel::SortKey(const RunRecord& run, int column) const {
    switch (column) {
    case ChartColumn: return 1;
    case DateColumn: return run.date.toMSecsSinceEpoch();
    case PcNameColumn: return run.pcName;
    case ProcessorColumn: return run.machine.processor;
    case TotalColumn: return run.TotalSeconds();
    }
    const TestResult* test = TestOf(run, column);
    return test ? test->seconds : -1.0;
}

// Every cell tells the run's machine; the date adds the run's warnings, a compressed figure why it is marked.
QVariant RunsTableModel::Hint(const RunRecord& run, int column) const {
    if (column == ChartColumn)
        return QCoreApplication::translate("QtResultsWindow", "Shown in the chart when selected");
    const QString machine = MachineText(run);
    if (column == DateColumn) {
        const QString warnings = WarningLines(WarningsOf(run), true);
        return warnings.isEmpty() ? machine : warnings + QStringLiteral("\n\n") + machine;
    }
    const TestResult* test = column >= FirstTestColumn ? TestOf(run, column) : nullptr;
    return test && test->compressed ? NotADiskFigure() + QLatin1Char('\n') + machine : machine;
}

bool RunsTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != ChartColumn || role != Qt::CheckStateRole) return false;
    const QString& runId = runs_[index.row()].runId;
    if (static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked)
        hidden_.remove(runId);
    else
        hidden_.insert(runId);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit ShownInChartChanged();
    return true;
}
