#include "gui/results/QtResultsWindow.h"

#include "core/formats/ResultFormats.h"
#include "core/history/FirstWarnings.h"
#include "core/history/MachineList.h"
#include "core/history/RunSeries.h"
#include "core/history/RunSeriesWarnings.h"
#include "gui/CloseKeys.h"
#include "gui/results/ComparisonCharts.h"
#include "gui/results/ImportProgress.h"
#include "gui/results/RunsTableModel.h"
#include "gui/results/SeriesCharts.h"
#include "ports/PlatformError.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

QString Title() { return QCoreApplication::translate("QtResultsWindow", "TAVORN Lite Results"); }
constexpr int ProcessorColumnWidth = 220;
constexpr int StatusLines = 3;
constexpr int HandfulOfRuns = 6;    // more bars per chart than this are read as series
constexpr int MostCompared = 5000;  // the records of more selected runs would take long to read and much memory
constexpr int PollMs = 10000;       // how often a store is asked for runs that others added
constexpr int BusyAfterMs = 300;    // store work that takes longer than this shows that the window waits

QString RunName(const RunRecord& run) {
    QString who = run.pcName.isEmpty() ? run.yourName : run.pcName;
    if (who.isEmpty()) who = QCoreApplication::translate("QtResultsWindow", "(no name)");
    return run.date.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QLatin1Char(' ') + who;
}

// Runs of the same minute and name are told apart by their seconds, and by their place where even those agree.
QStringList DistinctNames(const QList<RunRecord>& runs) {
    QStringList names;
    for (const RunRecord& run : runs) names << RunName(run);
    for (int i = 0; i < names.size(); ++i) {
        if (names.count(names[i]) < 2) continue;
        const QString minute = names[i];
        for (int j = i; j < names.size(); ++j)
            if (names[j] == minute)
                names[j] =
                    runs[j].date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) + minute.section(QLatin1Char(' '), 2);
    }
    for (int i = 0; i < names.size(); ++i)
        if (names.count(names[i]) > 1) names[i] += QStringLiteral(" #%1").arg(i + 1);
    return names;
}

// A screen reader names a combo box on Linux by its value and reads the caption labelling it beside it.
QLabel* Caption(const QString& text, QWidget* control) {
    auto* caption = new QLabel(text);
    caption->setBuddy(control);
    return caption;
}

// Assistive technology sees a plain QWidget as a "filler" inside another window; this one is a window.
QAccessibleInterface* WindowRole(const QString& className, QObject* object) {
    if (className != QLatin1String("QtResultsWindow") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

// "desk-a · Processor X · 1.20 · 34 runs"
QString ReferenceName(const RunSeries& series) {
    const int runs = static_cast<int>(series.runs.size());
    return series.Name() + QCoreApplication::translate("QtResultsWindow", " · %n run(s)", nullptr, runs);
}

// Each series' warnings, named by the series: lines the charts say once.
QStringList WarningNotes(const QList<RunRecord>& runs, const QList<RunSeries>& series) {
    const QStringList names = SeriesNames(series);
    QStringList notes;
    for (int i = 0; i < series.size(); ++i)
        if (const QString warnings = SeriesWarnings(runs, series[i]); !warnings.isEmpty())
            notes << names[i] + QStringLiteral(": ") + warnings;
    return notes;
}

// The newest run's id: a new one tells that runs were added.
QString NewestRun(const RunStore& store) {
    const QList<RunKey> newest = store.Keys({.last = 1});
    return newest.isEmpty() ? QString() : newest.front().runId;
}

QString RunsText(qsizetype count) {
    const int runs = static_cast<int>(count);
    return QCoreApplication::translate("QtResultsWindow", "%n run(s)", nullptr, runs);
}

// The runs a question is about, by date and name; a long list ends with how many more there are.
QString RunList(const QList<RunRecord>& runs) {
    constexpr qsizetype Shown = 10;
    QStringList names;
    for (const RunRecord& run : runs.mid(0, Shown)) names << RunName(run);
    const int more = static_cast<int>(runs.size() - Shown);
    if (more > 0) names << QCoreApplication::translate("QtResultsWindow", "and %n more", nullptr, more);
    return names.join(QLatin1Char('\n'));
}

}  // namespace

QtResultsWindow::QtResultsWindow(RunStore& store, OutputFile& files, QWidget* parent)
    : QWidget(parent, Qt::Window),
      store_(store),
      files_(files),
      model_(new RunsTableModel([this](const QStringList& ids) { return RecordsOf(ids); }, this)),
      table_(new QTableView),
      worker_(new QThreadPool(this)),
      busy_(new QProgressBar),
      by_(new QComboBox),
      reference_(new QComboBox),
      delete_(new QPushButton(tr("&Delete..."))),
      export_(new QPushButton(tr("E&xport..."))),
      saveChart_(new QPushButton(tr("&Save Chart..."))),
      status_(new QLabel),
      charts_(new ComparisonCharts),
      series_(new SeriesCharts),
      chartArea_(new QWidget),
      watcher_(new QFileSystemWatcher(this)),
      poll_(new QTimer(this)) {
    setWindowTitle(Title());
    resize(1240, 860);
    view_ = new QComboBox;
    group_ = new QComboBox;
    BuildControls();
    // the window's own reading touches the folder too (SQLite's shared memory): only a write reloads
    const auto changed = [this] {
        if (isVisible() && StoreStamp() != stamp_) Reload();
    };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, changed);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, changed);
    WatchStore();
    poll_->setInterval(PollMs);
    connect(poll_, &QTimer::timeout, this, [this] { PollStore(); });
    poll_->start();
    NameControls();
    BuildKeys();
    worker_->setMaxThreadCount(1);  // one listing after the other, in the order asked
    worker_->setExpiryTimeout(-1);  // a store's connection serves the thread that opened it: keep that thread
}

// The worker may still read the store: it finishes before the window goes.
// The table lets go of its model first: hiding the children while the window goes would otherwise ask the
// model, and so this window, for rows.
QtResultsWindow::~QtResultsWindow() {
    worker_->waitForDone();
    table_->setModel(nullptr);
}

void QtResultsWindow::InBackground(std::function<std::function<void()>()> work) {
    ++waiting_;
    // work done in a moment (most, and the poll's question) shows no flash of the busy bar
    QTimer::singleShot(BusyAfterMs, busy_, [this] { busy_->setVisible(waiting_ > 0); });
    worker_->start([this, work = std::move(work)] {
        std::function<void()> show;
        try {
            show = work();
        } catch (const std::exception& error) {
            show = [this, text = QString::fromUtf8(error.what())] { ShowStatus(text); };
        }
        QMetaObject::invokeMethod(
            this,
            [this, show] {
                busy_->setVisible(--waiting_ > 0);
                show();
            },
            Qt::QueuedConnection);
    });
}

void QtResultsWindow::FinishStoreWork() {
    worker_->waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void QtResultsWindow::NameControls() {
    static const bool windowRole = (QAccessible::installFactory(WindowRole), true);
    Q_UNUSED(windowRole);
    table_->setAccessibleName(tr("Saved runs"));
    charts_->setAccessibleName(tr("Comparison charts"));
    series_->setAccessibleName(tr("Series charts"));
    status_->setAccessibleName(tr("Status"));
}

// Tab leaves the table for the next command instead of walking its cells.
void QtResultsWindow::BuildKeys() {
    table_->setTabKeyNavigation(false);
    CloseOnKeys(*this);
    connect(new QShortcut(QKeySequence::Delete, this), &QShortcut::activated, this, [this] { DeleteSelected(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] { Reload(); });
}

void QtResultsWindow::BuildControls() {
    table_->setModel(model_);
    table_->horizontalHeader()->setSortIndicator(RunsTableModel::DateColumn, Qt::DescendingOrder);
    table_->setSortingEnabled(true);
    connect(model_, &RunsTableModel::OrderChanged, this, [this] { Reload(); });
    // the columns the store cannot sort by keep the order, and its mark, where they are
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int column) {
        if (!RunsTableModel::Sortable(column))
            table_->horizontalHeader()->setSortIndicator(model_->SortColumn(), model_->SortOrder());
    });
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // the widths from the first hundred runs and the shown ones: measuring every cell of a long history
    // would keep the window from opening
    table_->horizontalHeader()->setResizeContentsPrecision(100);
    // long model names would push the tests' columns out of sight; the full name is in the hint
    table_->horizontalHeader()->setSectionResizeMode(RunsTableModel::ProcessorColumn, QHeaderView::Interactive);
    table_->horizontalHeader()->resizeSection(RunsTableModel::ProcessorColumn, ProcessorColumnWidth);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { UpdateComparison(); });
    connect(model_, &RunsTableModel::ShownInChartChanged, this, [this] { UpdateComparison(); });

    by_->addItem(tr("Rate relative to the reference run (%)"));
    by_->addItem(tr("Seconds"));
    connect(by_, &QComboBox::currentIndexChanged, this, [this] { UpdateComparison(); });
    connect(reference_, &QComboBox::activated, this, [this] {
        (referenceIsSeries_ ? referenceSeries_ : referenceRunId_) = reference_->currentData().toString();
        UpdateComparison();
    });
    connect(group_, &QComboBox::currentIndexChanged, this, [this] {
        groupTag_ = GroupTag();
        referenceSeries_.clear();  // the series are others now
        UpdateComparison();
    });
    auto* import = new QPushButton(tr("&Import..."));
    auto* refresh = new QPushButton(tr("Re&fresh"));
    refresh->setToolTip(tr("Reads the store again (F5)"));
    connect(refresh, &QPushButton::clicked, this, [this] { Reload(); });
    connect(delete_, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(export_, &QPushButton::clicked, this, [this] { AskExportPath(); });
    connect(import, &QPushButton::clicked, this, [this] { AskImportPath(); });
    connect(saveChart_, &QPushButton::clicked, this, [this] { AskChartPath(); });

    auto* commands = new QHBoxLayout;
    commands->addWidget(Caption(tr("Compare &by:"), by_));
    commands->addWidget(by_);
    commands->addWidget(Caption(tr("&Reference:"), reference_));
    // a long run name is elided rather than widening the window past a small screen
    reference_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    reference_->setMinimumContentsLength(16);
    commands->addWidget(reference_, 1);
    view_->addItem(
        QCoreApplication::translate("QtResultsWindow", "Runs, series beyond %n runs", nullptr, HandfulOfRuns));
    view_->addItem(QCoreApplication::translate("QtResultsWindow", "Series"));
    view_->addItem(QCoreApplication::translate("QtResultsWindow", "Runs"));
    connect(view_, &QComboBox::currentIndexChanged, this, [this] { UpdateComparison(); });
    commands->addWidget(Caption(tr("S&how:"), view_));
    commands->addWidget(view_);
    group_->addItem(tr("Machine"));
    commands->addWidget(Caption(tr("&Group by:"), group_));
    commands->addWidget(group_);
    // the file commands sit beside the status line, so neither row outgrows a small or scaled screen
    auto* fileCommands = fileCommands_ = new QHBoxLayout;
    status_->setWordWrap(true);
    // the status line's warnings scroll in a few lines' height: the window's size never depends on them
    auto* statusArea = new QScrollArea;
    statusArea->setWidget(status_);
    statusArea->setWidgetResizable(true);
    statusArea->setFrameShape(QFrame::NoFrame);
    statusArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    statusArea->setMaximumHeight(status_->fontMetrics().lineSpacing() * StatusLines + 2 * statusArea->frameWidth());
    fileCommands->addWidget(statusArea, 1);
    // store work under way: busy, with no end known
    busy_->setRange(0, 0);
    busy_->setMaximumWidth(120);
    busy_->setAccessibleName(tr("Reading the store"));
    busy_->hide();
    fileCommands->addWidget(busy_);
    fileCommands->addWidget(refresh);
    fileCommands->addWidget(delete_);
    fileCommands->addWidget(export_);
    fileCommands->addWidget(import);
    fileCommands->addWidget(saveChart_);

    auto* scroll = new QScrollArea;
    auto* area = new QVBoxLayout(chartArea_);
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(charts_);
    area->addWidget(series_);
    series_->hide();
    scroll->setWidget(chartArea_);
    scroll->setWidgetResizable(true);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(table_);
    splitter->addWidget(scroll);
    splitter->setStretchFactor(1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(commands);
    layout->addWidget(splitter, 1);
    layout->addLayout(fileCommands);
    UpdateButtons();
}

void QtResultsWindow::AddCommand(QWidget* command) { fileCommands_->addWidget(command); }

void QtResultsWindow::SetThisMachine(const QString& machineId) {
    thisMachine_ = machineId;
    UpdateComparison();
}

void QtResultsWindow::SetNoise(double noise) {
    rules_.noise = noise;
    UpdateComparison();
}

void QtResultsWindow::Open() {
    Reload();
    if (!isVisible()) FitIntoScreen();
    show();
    raise();
    activateWindow();
}

// A window larger than the screen (a small or scaled one) would hide its buttons past the edge.
void QtResultsWindow::FitIntoScreen() {
    const QRect room = screen()->availableGeometry();
    resize(size().boundedTo(room.size() * 9 / 10));
    move(room.center() - rect().center());
}

void QtResultsWindow::HistoryChanged() {
    if (isVisible()) Reload();
}

// The keys are read on the worker in the table's order; the records of the shown rows only when shown.
void QtResultsWindow::Reload() {
    WatchStore();
    stamp_ = StoreStamp();
    RunQuery query;
    query.sortBy = model_->SortBy();
    query.descending = model_->Descending();
    InBackground([this, query] {
        QList<RunKey> keys;
        QString failure;
        QString newest;
        try {
            keys = store_.Keys(query);
            const bool byDate = query.sortBy == QLatin1String("date");
            // in date order the newest run is at an end of the keys
            if (byDate && !keys.isEmpty())
                newest = (query.descending ? keys.front() : keys.back()).runId;
            else if (!byDate)
                newest = NewestRun(store_);
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        return [this, keys, failure, newest] {
            newest_ = newest;
            ShowKeys(keys, failure);
        };
    });
}

// A store that others add to (a server, or a file the watch missed) is read again when its newest run changed.
void QtResultsWindow::PollStore() {
    if (!isVisible() || waiting_ > 0) return;
    InBackground([this] {
        const QString newest = NewestRun(store_);
        return [this, newest] {
            if (newest != newest_) Reload();
        };
    });
}

// The records of rows about to be shown; the runs among them that cannot be read are named in the status line,
// after the painting that asked for them.
QList<RunRecord> QtResultsWindow::RecordsOf(const QStringList& runIds) {
    StoredRuns stored = store_.List({.runIds = runIds});
    if (!stored.warnings.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this, warnings = stored.warnings] {
                warnings_ += warnings;
                ShowStatus(note_);
            },
            Qt::QueuedConnection);
    return stored.runs;
}

// How many runs the store holds, a note on the selection, and the runs read that could not be read.
void QtResultsWindow::ShowStatus(const QString& note) {
    note_ = note;
    QStringList lines{listed_};
    if (!note.isEmpty()) lines << note;
    if (!warnings_.isEmpty()) lines << FirstWarnings(warnings_);
    status_->setText(lines.join(QLatin1Char('\n')));
}

// The runs selected when the keys arrive stay selected; a store that could not be read shows no run, and says why.
void QtResultsWindow::ShowKeys(const QList<RunKey>& keys, const QString& failure) {
    QSet<QString> selected;
    for (int row : SelectedRows()) selected.insert(model_->Keys()[row].runId);
    model_->SetKeys(keys);
    warnings_.clear();
    listed_ = failure.isEmpty()
                  ? QCoreApplication::translate("QtResultsWindow", "%1 in %2").arg(RunsText(keys.size()), store_.Name())
                  : failure;
    ShowStatus({});
    SelectRows([&selected](const RunKey& key) { return selected.contains(key.runId); });
    UpdateComparison();
}

// In ranges of rows, so that selecting thousands of runs is one change of the selection.
void QtResultsWindow::SelectRows(const std::function<bool(const RunKey&)>& wanted) {
    QItemSelection selection;
    const QList<RunKey>& keys = model_->Keys();
    const int last = model_->columnCount() - 1;
    for (int row = 0; row < keys.size(); ++row) {
        if (!wanted(keys[row])) continue;
        int end = row;
        while (end + 1 < keys.size() && wanted(keys[end + 1])) ++end;
        selection.select(model_->index(row, 0), model_->index(end, last));
        row = end;
    }
    table_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

QList<int> QtResultsWindow::SelectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<RunRecord> QtResultsWindow::SelectedRuns() const {
    try {
        return model_->RunsAt(SelectedRows());
    } catch (const std::exception& error) {
        status_->setText(QString::fromUtf8(error.what()));
        return {};
    }
}

QString QtResultsWindow::SelectedMachine() const {
    const QList<int> rows = SelectedRows();
    return rows.isEmpty() ? QString() : model_->Keys()[rows.front()].machineId;
}

void QtResultsWindow::SelectMachines(const QStringList& machineIds) {
    const QSet<QString> wanted(machineIds.begin(), machineIds.end());
    SelectRows([&wanted](const RunKey& key) { return wanted.contains(key.machineId); });
}

QList<RunRecord> QtResultsWindow::ComparedRuns() const {
    QList<RunRecord> compared;
    for (const RunRecord& run : SelectedRuns())
        if (model_->ShownInChart(run.runId)) compared << run;
    return compared;
}

void QtResultsWindow::SetShownInChart(int row, bool shown) {
    model_->setData(model_->index(row, RunsTableModel::ChartColumn), shown ? Qt::Checked : Qt::Unchecked,
                    Qt::CheckStateRole);
}

void QtResultsWindow::UpdateReferenceBox(const QList<RunRecord>& compared) {
    const QSignalBlocker blocker(reference_);
    referenceIsSeries_ = false;
    reference_->clear();
    // the chosen run while it is compared, else this machine's first (the newest in the table's first order)
    int chosen = -1;
    int mine = -1;
    for (int i = 0; i < compared.size(); ++i) {
        reference_->addItem(RunName(compared[i]), compared[i].runId);
        if (compared[i].runId == referenceRunId_) chosen = i;
        if (mine < 0 && !thisMachine_.isEmpty() && MachineIdOf(compared[i]) == thisMachine_) mine = i;
    }
    const int current = chosen >= 0 ? chosen : std::max(mine, 0);
    reference_->setCurrentIndex(compared.isEmpty() ? -1 : current);
    reference_->setToolTip(reference_->currentText());
    reference_->setEnabled(compared.size() > 1 && by_->currentIndex() == 0);
}

// By series the reference is a series, which the verdicts of both measures are against.
void QtResultsWindow::UpdateReferenceBox(const QList<RunSeries>& series, int reference) {
    const QSignalBlocker blocker(reference_);
    referenceIsSeries_ = true;
    reference_->clear();
    for (const RunSeries& one : series) reference_->addItem(ReferenceName(one), one.Key());
    reference_->setCurrentIndex(reference);
    reference_->setToolTip(reference_->currentText());  // the box is narrower than most series' names
    reference_->setEnabled(series.size() > 1);
}

// The series the user chose while it is among them, else the default.
int QtResultsWindow::ReferenceSeries(const QList<RunRecord>& runs, const QList<RunSeries>& series) const {
    for (int i = 0; i < series.size(); ++i)
        if (!referenceSeries_.isEmpty() && series[i].Key() == referenceSeries_) return i;
    return DefaultReference(runs, series, thisMachine_);
}

// The tags of the compared runs, the chosen one kept while the runs carry it. Without tags the box stays
// enabled, so that it is found where it is.
void QtResultsWindow::UpdateGroupBox(const QList<RunRecord>& compared) {
    const QSignalBlocker blocker(group_);
    QStringList keys{QString()};
    keys << TagKeysOf(compared);
    QStringList listed;
    for (int i = 0; i < group_->count(); ++i) listed << group_->itemData(i).toString();
    if (listed != keys) {  // an open list stays open while its choices remain
        group_->clear();
        group_->addItem(tr("Machine"));
        for (const QString& key : keys.mid(1)) group_->addItem(tr("Tag %1").arg(key), key);
    }
    group_->setCurrentIndex(groupTag_.isEmpty() ? 0 : std::max(0, group_->findData(groupTag_)));
}

QString QtResultsWindow::GroupTag() const { return group_->currentData().toString(); }

void QtResultsWindow::UpdateComparison() {
    ++comparisons_;
    const bool tooMany = SelectedRows().size() > MostCompared;
    ShowStatus(
        tooMany
            ? tr("Charts compare at most %1 runs: select fewer to compare them.").arg(QLocale().toString(MostCompared))
            : QString());
    const QList<RunRecord> compared = tooMany ? QList<RunRecord>() : ComparedRuns();
    UpdateGroupBox(compared);
    UpdateButtons();
    series_->hide();
    series_->Show({}, {}, 0, CompareBy::RelativeRate);  // its charts go, so that only the shown ones count
    charts_->show();
    const CompareBy by = by_->currentIndex() == 0 ? CompareBy::RelativeRate : CompareBy::Seconds;
    if (compared.size() > 1 && ShowsSeries(static_cast<int>(compared.size()))) return ShowSeries(compared, by);
    UpdateReferenceBox(compared);
    if (compared.size() < 2) return charts_->Show({}, {}, {}, CompareBy::RelativeRate);
    // by the run's id, so that hiding one run, or sorting the table, leaves the others' colours
    QList<int> colors;
    for (const RunRecord& run : compared) colors << static_cast<int>(qHash(run.runId, 0) % ComparisonCharts::Colors);
    const QStringList names = DistinctNames(compared);
    // two runs of a handful whose places fall on the same colour: the later one takes the next free colour
    QSet<int> taken;
    for (int& color : colors) {
        while (taken.size() < ComparisonCharts::Colors && taken.contains(color % ComparisonCharts::Colors)) ++color;
        taken.insert(color % ComparisonCharts::Colors);
    }
    charts_->Show(CompareRuns(compared, reference_->currentIndex(), by), names, colors, by,
                  WarningNotes(compared, GroupIntoSeries(compared)));
}

// Grouped by a tag, the runs are read as series even when they are few, unless runs were asked for.
bool QtResultsWindow::ShowsSeries(int compared) const {
    const bool byTag = !GroupTag().isEmpty();
    return view_->currentIndex() == 1 || (view_->currentIndex() == 0 && (compared > HandfulOfRuns || byTag));
}

void QtResultsWindow::ShowSeries(const QList<RunRecord>& runs, CompareBy by) {
    const QList<RunSeries> series = GroupIntoSeries(runs, false, GroupTag());
    const int reference = ReferenceSeries(runs, series);
    UpdateReferenceBox(series, reference);
    QStringList warnings;
    for (const RunSeries& one : series) warnings << SeriesWarnings(runs, one);
    charts_->Show({}, {}, {}, by);
    charts_->hide();
    series_->show();
    const auto show = [this, runs, series, reference, by, warnings,
                       asked = comparisons_](const EarlierSittings& earlier) {
        if (asked != comparisons_) return;
        series_->Show(CompareSeries(runs, series, reference, by, rules_, earlier), series, reference, by, warnings,
                      rules_);
    };
    // a series of one sitting waits for its machine's earlier sittings, read on the worker like every store read
    const QList<std::optional<SittingStart>> starts = EarlierSittings::Starts(runs, series);
    if (std::none_of(starts.begin(), starts.end(), [](const auto& start) { return start.has_value(); }))
        return show({});
    InBackground([this, starts, rules = rules_, show]() -> std::function<void()> {
        try {
            return [show, earlier = EarlierSittings::Read(store_, starts, rules)] { show(earlier); };
        } catch (const std::exception& error) {
            return [this, show, text = QString::fromUtf8(error.what())] {
                show({});
                ShowStatus(text);
            };
        }
    });
}

// A store file is created with its folder by the first run: the folder's watch notices a new file, and each
// reload watches what exists by then. The watches of a store chosen before end; a server is not watched.
void QtResultsWindow::WatchStore() {
    const QString path = store_.Name();
    for (const QString& watched : watcher_->files() + watcher_->directories())
        if (watched != path && watched != QFileInfo(path).path()) watcher_->removePath(watched);
    for (const QString& watched : {QFileInfo(path).path(), path})
        if (!path.isEmpty() && QFileInfo::exists(watched) && !watcher_->files().contains(watched) &&
            !watcher_->directories().contains(watched))
            watcher_->addPath(watched);
}

// What a write to a store file changes: its size and time and those of its write-ahead log.
QString QtResultsWindow::StoreStamp() const {
    QStringList stamp;
    for (const QString& path : {store_.Name(), store_.Name() + QStringLiteral("-wal")}) {
        const QFileInfo file(path);
        stamp << QString::number(file.exists() ? file.size() : -1)
              << QString::number(file.exists() ? file.lastModified().toMSecsSinceEpoch() : 0);
    }
    return stamp.join(QLatin1Char(' '));
}

void QtResultsWindow::UpdateButtons() {
    const QList<int> rows = SelectedRows();
    const bool anySelected = !rows.isEmpty();
    const auto shown = std::count_if(rows.begin(), rows.end(),
                                     [this](int row) { return model_->ShownInChart(model_->Keys()[row].runId); });
    delete_->setEnabled(anySelected);
    export_->setEnabled(anySelected);
    saveChart_->setEnabled(shown > 1);
}

QWidget* QtResultsWindow::Charts() const { return chartArea_; }

QString QtResultsWindow::Status() const { return status_->text(); }

void QtResultsWindow::ShowError(const QString& text) { QMessageBox::critical(this, Title(), text); }

bool QtResultsWindow::DeleteSelected() {
    const QList<RunRecord> selected = SelectedRuns();
    if (selected.isEmpty()) return false;
    const auto answer =
        QMessageBox::question(this, Title(),
                              QCoreApplication::translate("QtResultsWindow", "Delete %1 from the history?\n\n%2")
                                  .arg(RunsText(selected.size()), RunList(selected)),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return false;
    try {
        QStringList runIds;
        for (const RunRecord& run : selected) runIds << run.runId;
        store_.Remove(runIds);
    } catch (const std::exception& error) {
        ShowError(tr("The runs could not be deleted:\n%1").arg(QString::fromStdString(error.what())));
        return false;
    }
    table_->clearSelection();
    Reload();
    return true;
}

void QtResultsWindow::ExportTo(const QString& path) {
    const QList<RunRecord> runs = SelectedRuns();
    const ResultFormat* format = FormatOfPath(path);
    if (!format || !format->write) format = WrittenFormats().front();
    if (WriteFile(path, format->write(runs, {})))
        ShowStatus(tr("%n run(s) exported to %1", nullptr, static_cast<int>(runs.size())).arg(path));
}

bool QtResultsWindow::WriteFile(const QString& path, const QByteArray& bytes) {
    try {
        files_.Open(path);
        files_.Write(bytes);
        files_.Commit();
        return true;
    } catch (const PlatformError& error) {
        ShowError(tr("%1 could not be written:\n%2").arg(path, error.Text()));
        return false;
    }
}

// The store's own changes are read once at the end, not after every piece the import adds.
void QtResultsWindow::ImportFrom(const QString& path) {
    const QSignalBlocker quiet(watcher_);
    const ImportOutcome outcome = ImportWithProgress(this, store_, path);
    Reload();
    const QString text = ImportOutcomeText(outcome, QFileInfo(path).fileName());
    if (outcome.error.isEmpty())
        QMessageBox::information(this, Title(), text);
    else
        ShowError(text);
}

bool QtResultsWindow::SaveChartTo(const QString& path) {
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    chartArea_->grab().save(&png, "PNG");
    if (!WriteFile(path, png.data())) return false;
    ShowStatus(tr("Chart saved to %1").arg(path));
    return true;
}

// A name typed without a suffix gets the one of the chosen file type.
void QtResultsWindow::AskExportPath() {
    QStringList filters;
    for (const ResultFormat* format : WrittenFormats()) filters << format->Filter();
    QString type = filters.front();
    QString path =
        QFileDialog::getSaveFileName(this, tr("Export Runs"), QString(), filters.join(QStringLiteral(";;")), &type);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + WrittenFormats()[std::max(0, static_cast<int>(filters.indexOf(type)))]->suffix;
    ExportTo(path);
}

void QtResultsWindow::AskImportPath() {
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Import Runs"), QString(), ReadFilter(tr("Runs")) + QStringLiteral(";;") + tr("All files (*)"));
    if (!path.isEmpty()) ImportFrom(path);
}

void QtResultsWindow::AskChartPath() {
    QString path = QFileDialog::getSaveFileName(this, tr("Save Chart"), QString(), tr("PNG image (*.png)"));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");  // as Export adds its formats'
    SaveChartTo(path);
}
