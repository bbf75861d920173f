/*
 * Serves the table of saved runs on demand. The model keeps the ordered keys, and a request for a
 * cell's text, hint or font fetches the page of records around its row through the record source.
 * Choosing another order moves no rows here: sort notes the order and emits OrderChanged, and the
 * table changes once SetKeys brings the keys in that order. Which runs stay out of the chart is
 * kept by run id, apart from keys and pages, so it outlasts both.
 */
#include "gui/results/RunsTableModel.h"

#include "core/TestCatalog.h"
#include "core/conditions/RunWarnings.h"
#include "core/memdisk/DiskFigure.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>

#include <algorithm>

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
    // The processor count replaces %n and picks the plural form. Each arg call fills the
    // lowest-numbered markers left, so the calls must stay in the order of %1 to %19.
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
    // Column 6 is the first test, so column 8 reads catalog entry 2. Callers must pass a test
    // column: an earlier one would give a negative index, a scaling column one beyond the tests.
    return run.Test(QString::fromLatin1(TestCatalog[column - RunsTableModel::FirstTestColumn].key));
}

QString SecondsText(double seconds) { return QLocale().toString(seconds, 'f', 4); }

QString TooShort() { return QCoreApplication::translate("QtResultsWindow", "too short to time"); }

// The rate, in the catalog's unit where asked; a time of 0.0 s has none.
QString RateText(const TestResult& test, const char* unit = nullptr) {
    // The unit also picks the wording: the cell passes none and gets a dash, the hint passes one
    // and gets the words.
    if (test.rate <= 0) return unit ? TooShort() : QStringLiteral("–");
    const QString rate = QLocale().toString(test.rate, 'f', 1);
    return unit ? rate + QLatin1Char(' ') + QString::fromLatin1(unit) : rate;
}

// The all-core test of a scaling column, and whether the column is its efficiency.
const TestEntry& AllCoreTest(int column) {
    // Two neighbouring columns share a test: offsets 0 and 1 give entry WindowTestCount, offsets 2
    // and 3 the one after it. The odd offset of each pair is the efficiency.
    return TestCatalog[WindowTestCount + (column - RunsTableModel::FirstScalingColumn) / 2];
}
bool IsEfficiency(int column) { return (column - RunsTableModel::FirstScalingColumn) % 2 == 1; }

QString ScalingText(const RunRecord& run, int column) {
    const TestResult* test = run.Test(QString::fromLatin1(AllCoreTest(column).key));
    // A run without this test, or with no copies counted, leaves the cell blank instead of showing
    // a zero.
    if (!test || test->scaling.copies <= 0) return QString();
    const CopyScaling& scaling = test->scaling;
    // Efficiency is kept as a fraction, so 0.87 shows as 87 %, while the ratio is shown as it is,
    // with two decimals.
    return IsEfficiency(column) ? QLocale().toString(scaling.Efficiency() * 100, 'f', 0) + QStringLiteral(" %")
                                : QLocale().toString(scaling.ratio, 'f', 2) + QStringLiteral("×");
}

// With 100 rows a page, up to 4000 records stay cached however long the history is.
constexpr int KeptPages = 40;

}  // namespace

RunsTableModel::RunsTableModel(RecordSource records, QObject* parent)
    : QAbstractTableModel(parent), records_(std::move(records)) {}

void RunsTableModel::SetKeys(QList<RunKey> keys) {
    beginResetModel();
    keys_ = std::move(keys);
    // Pages are found by row number, so under a new order they would show the wrong runs. The
    // hidden ids hold for any order and are left alone.
    pages_.clear();
    readOrder_.clear();
    endResetModel();
}

// A page's records in row order; a run the store no longer holds (or could not give) stays empty.
void RunsTableModel::ReadPage(int page) const {
    const int first = page * PageRows;
    QStringList ids;
    // The last page may be short: with 250 keys, page 2 covers rows 200 to 249.
    for (int row = first; row < std::min<int>(first + PageRows, static_cast<int>(keys_.size())); ++row)
        ids << keys_[row].runId;
    QHash<QString, RunRecord> byId;
    // A failing source must not throw into the view that asked for a cell. The page is then stored
    // with empty records and is not asked for again until it is dropped or SetKeys clears the
    // cache.
    try {
        for (RunRecord& run : records_(ids)) byId.emplace(run.runId, std::move(run));
    } catch (const std::exception&) {}
    QList<RunRecord> records;
    // The source may answer in any order and leave runs out. An id without a record gets a default
    // one, which keeps each record at its row's place; RunAt knows it by its empty id.
    for (const QString& id : ids) records << byId.value(id);
    pages_.insert(page, records);
    readOrder_.append(page);
    // The page read longest ago goes, even if it was used since. The page just added is last in
    // the list, so RunAt can index it right after this call.
    if (readOrder_.size() > KeptPages) pages_.remove(readOrder_.takeFirst());
}

// The pointer leads into a cached page, so use it at once: reading another page may drop that one,
// and SetKeys drops them all.
const RunRecord* RunsTableModel::RunAt(int row) const {
    if (row < 0 || row >= keys_.size()) return nullptr;
    const int page = row / PageRows;
    if (!pages_.contains(page)) ReadPage(page);
    const RunRecord& run = pages_[page][row % PageRows];
    return run.runId.isEmpty() ? nullptr : &run;
}

// The rows must be valid, as they are not checked here. Records read for this call are not cached,
// so a large selection does not push out the pages the view is showing. Unlike ReadPage, this lets
// an exception from the source reach the caller.
QList<RunRecord> RunsTableModel::RunsAt(const QList<int>& rows) const {
    QStringList missing;
    for (int row : rows)
        if (!pages_.contains(row / PageRows)) missing << keys_[row].runId;
    QHash<QString, RunRecord> read;
    if (!missing.isEmpty())
        for (RunRecord& run : records_(missing)) read.emplace(run.runId, std::move(run));
    QList<RunRecord> runs;
    // A row whose record is not to be had is skipped, so the result can be shorter than the rows
    // and must not be matched to them by position.
    for (int row : rows) {
        const auto page = pages_.constFind(row / PageRows);
        if (page != pages_.constEnd() && !(*page)[row % PageRows].runId.isEmpty())
            runs << (*page)[row % PageRows];
        else if (read.contains(keys_[row].runId))
            runs << read.value(keys_[row].runId);
    }
    return runs;
}

QString RunsTableModel::SortBy() const {
    switch (column_) {
    case HostColumn: return QStringLiteral("host");
    case PcNameColumn: return QStringLiteral("pcName");
    case ProcessorColumn: return QStringLiteral("processor");
    case TotalColumn: return QStringLiteral("total");
    }
    if (column_ >= FirstTestColumn && column_ < FirstScalingColumn)
        return QString::fromLatin1(TestCatalog[column_ - FirstTestColumn].key);
    // Both the date and the chart column end here; the chart column has no sort key of its own.
    return QStringLiteral("date");
}

void RunsTableModel::sort(int column, Qt::SortOrder order) {
    // Asking for the order already in force emits nothing, which spares the store another reading.
    if (!Sortable(column) || (column == column_ && order == order_)) return;
    column_ = column;
    order_ = order;
    emit OrderChanged();
}

int RunsTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(keys_.size());
}

int RunsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : FirstScalingColumn + ScalingColumns;
}

// A test's column names its figures' units: the seconds, then the rate in the catalog's unit.
QVariant RunsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section >= FirstScalingColumn)
        return QString::fromLatin1(AllCoreTest(section).name) + QLatin1Char(' ') +
               (IsEfficiency(section) ? QCoreApplication::translate("QtResultsWindow", "efficiency")
                                      : QCoreApplication::translate("QtResultsWindow", "scaling"));
    // The macro only marks the names for the translation tools; the translation is looked up
    // below. The names must stand in the order of the column constants, which index them.
    const char* const names[FirstTestColumn] = {
        QT_TRANSLATE_NOOP("QtResultsWindow", "Chart"),     QT_TRANSLATE_NOOP("QtResultsWindow", "Date"),
        QT_TRANSLATE_NOOP("QtResultsWindow", "Host"),      QT_TRANSLATE_NOOP("QtResultsWindow", "PC Name"),
        QT_TRANSLATE_NOOP("QtResultsWindow", "Processor"), QT_TRANSLATE_NOOP("QtResultsWindow", "Total")};
    if (section < FirstTestColumn) return QCoreApplication::translate("QtResultsWindow", names[section]);
    const TestEntry& test = TestCatalog[section - FirstTestColumn];
    return QStringLiteral("%1 (s · %2)").arg(QString::fromLatin1(test.name), QString::fromLatin1(test.unit));
}

Qt::ItemFlags RunsTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == ChartColumn ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant RunsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int column = index.column();
    // The check mark needs only the key, so it is answered before any record is read.
    if (role == Qt::CheckStateRole && column == ChartColumn)
        return ShownInChart(keys_[index.row()].runId) ? Qt::Checked : Qt::Unchecked;
    // Roles that are not served return before RunAt, so a view asking for colours or alignment
    // causes no reading of the store.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::FontRole) return {};
    const RunRecord* found = RunAt(index.row());
    if (!found) return {};
    const RunRecord& run = *found;
    switch (role) {
    case Qt::DisplayRole: return Text(run, column);
    case Qt::ToolTipRole: return Hint(run, column);
    // Only the font role is left here: a compressed figure is set in italics, alongside the
    // asterisk that Text adds.
    default: {
        const TestResult* test =
            column >= FirstTestColumn && column < FirstScalingColumn ? TestOf(run, column) : nullptr;
        if (!test || !test->compressed) return {};
        QFont font;
        font.setItalic(true);
        return font;
    }
    }
}

// A stopped run says so on its date; a test's seconds come with its rate ("–" for a run too short to time); a
// figure the file system's compression made is marked.
QVariant RunsTableModel::Text(const RunRecord& run, int column) const {
    switch (column) {
    case ChartColumn: return QString();
    case DateColumn: {
        const QString date = run.date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return run.complete ? date : date + QCoreApplication::translate("QtResultsWindow", " (stopped)");
    }
    case HostColumn: return run.host;
    case PcNameColumn: return run.pcName;
    case ProcessorColumn: return run.machine.processor;
    case TotalColumn: return SecondsText(run.TotalSeconds());
    }
    // This has to come before TestOf, which takes test columns only.
    if (column >= FirstScalingColumn) return ScalingText(run, column);
    const TestResult* test = TestOf(run, column);
    if (!test) return QString();
    const QString figures = SecondsText(test->seconds) + QStringLiteral(" · ") + RateText(*test);
    return test->compressed ? figures + QStringLiteral(" *") : figures;
}

// Every cell tells the run's machine; the date adds the run's warnings, a test its rate with the unit (or that
// it was too short to time), a compressed figure why it is marked.
QVariant RunsTableModel::Hint(const RunRecord& run, int column) const {
    if (column == ChartColumn)
        return QCoreApplication::translate("QtResultsWindow", "Shown in the chart when selected");
    const QString machine = MachineText(run);
    if (column == DateColumn) {
        const QString warnings = WarningLines(WarningsOf(run), true);
        return warnings.isEmpty() ? machine : warnings + QStringLiteral("\n\n") + machine;
    }
    if (column >= FirstScalingColumn) return machine;
    const TestResult* test = column >= FirstTestColumn ? TestOf(run, column) : nullptr;
    if (!test) return machine;
    const QString rate = RateText(*test, TestCatalog[column - FirstTestColumn].unit) + QLatin1Char('\n');
    return test->compressed ? rate + NotADiskFigure() + QLatin1Char('\n') + machine : rate + machine;
}

bool RunsTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != ChartColumn || role != Qt::CheckStateRole) return false;
    const QString& runId = keys_[index.row()].runId;
    // The set holds the exceptions, so a run never unchecked, a new one included, is shown.
    if (static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked)
        hidden_.remove(runId);
    else
        hidden_.insert(runId);
    // The first signal repaints the check box; the second tells listeners that the choice of
    // charted runs changed.
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit ShownInChartChanged();
    return true;
}
