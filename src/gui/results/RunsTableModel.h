#pragma once

#include "core/TestCatalog.h"
#include "core/history/RunStore.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>

#include <functional>

// The saved runs as the Results window's table, one row per run in the order the store sorted them: whether
// the run is shown in the chart, its date, host, PC name, processor, total, each test's seconds and rate, and
// how the all-core tests' copies scaled (their ratio and efficiency, which the store does not sort by). The model
// holds every run's key but only the records of the rows a view asked for, read a page at a time, so a
// history of a hundred thousand runs shows at once; a click on a column asks the store for the new order.
class RunsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int ChartColumn = 0;
    static constexpr int DateColumn = 1;
    static constexpr int HostColumn = 2;
    static constexpr int PcNameColumn = 3;
    static constexpr int ProcessorColumn = 4;
    static constexpr int TotalColumn = 5;
    static constexpr int FirstTestColumn = 6;
    static constexpr int PageRows = 100;
    // After the tests' columns, two per all-core test: its copies' scaling ratio, then their efficiency.
    static constexpr int FirstScalingColumn = FirstTestColumn + static_cast<int>(TestCount);
    static constexpr int ScalingColumns = 2 * static_cast<int>(TestCount - WindowTestCount);

    // Whether the store sorts the table by the column.
    static bool Sortable(int column) { return column < FirstScalingColumn; }
    int SortColumn() const { return column_; }
    Qt::SortOrder SortOrder() const { return order_; }

    // `records` reads the records of the runs with these ids, in any order.
    using RecordSource = std::function<QList<RunRecord>(const QStringList& runIds)>;
    explicit RunsTableModel(RecordSource records, QObject* parent = nullptr);

    // The runs in their new order; the records read before are read again when asked for.
    void SetKeys(QList<RunKey> keys);
    const QList<RunKey>& Keys() const { return keys_; }
    // The record of the row, read with its page when not yet read; nullptr when the store failed.
    const RunRecord* RunAt(int row) const;
    // The records of the rows, in their order, those not yet read in one go.
    QList<RunRecord> RunsAt(const QList<int>& rows) const;
    // What the store sorts by for the table's order.
    QString SortBy() const;
    bool Descending() const { return order_ == Qt::DescendingOrder; }
    // Whether the run of this id is shown in the chart when selected; a run kept out stays out across
    // reloads while it remains.
    bool ShownInChart(const QString& runId) const { return !hidden_.contains(runId); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void sort(int column, Qt::SortOrder order) override;

signals:
    void ShownInChartChanged();
    // The user chose another order: the keys are to be read again (SetKeys).
    void OrderChanged();

private:
    QVariant Text(const RunRecord& run, int column) const;
    QVariant Hint(const RunRecord& run, int column) const;
    void ReadPage(int page) const;

    RecordSource records_;
    QList<RunKey> keys_;
    int column_ = DateColumn;
    Qt::SortOrder order_ = Qt::DescendingOrder;
    mutable QHash<int, QList<RunRecord>> pages_;  // the pages read, each in row order
    mutable QList<int> readOrder_;                // the pages read, the oldest first: only a few are kept
    QSet<QString> hidden_;                        // ids of the runs kept out of the chart
};
