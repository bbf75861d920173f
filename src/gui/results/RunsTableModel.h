#pragma once

#include "core/history/RunRecord.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QSet>

// The saved runs as the Results window's table, one row per run in history order: whether the run is
// shown in the chart, its date, PC name, processor, total and each test's seconds. Texts and hints are
// made when a view asks for a cell, so a history of thousands of runs shows at once.
class RunsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int ChartColumn = 0;
    static constexpr int DateColumn = 1;
    static constexpr int PcNameColumn = 2;
    static constexpr int ProcessorColumn = 3;
    static constexpr int TotalColumn = 4;
    static constexpr int FirstTestColumn = 5;
    static constexpr int SortRole = Qt::UserRole;  // the cell's value: a number sorts as a number

    explicit RunsTableModel(QObject* parent = nullptr);

    void SetRuns(const QList<RunRecord>& runs);
    const QList<RunRecord>& Runs() const { return runs_; }
    // Whether the run of this id is shown in the chart when selected; a run kept out stays out across
    // reloads while it remains.
    bool ShownInChart(const QString& runId) const { return !hidden_.contains(runId); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    void ShownInChartChanged();

private:
    QVariant Text(const RunRecord& run, int column) const;
    QVariant SortKey(const RunRecord& run, int column) const;
    QVariant Hint(const RunRecord& run, int column) const;

    QList<RunRecord> runs_;
    QSet<QString> hidden_;  // ids of the runs kept out of the chart
    QIcon warning_;
};
