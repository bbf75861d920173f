#include "store/SqlSchema.h"

namespace {

// tavorn_listing: one narrow row per run, what tables sort by and the machines' figures are made of, so that
// no listing reads or parses the records it does not show. The record stays in tavorn_runs alone.
QStringList ListingStatements() {
    QStringList columns{
        QStringLiteral("run_id TEXT PRIMARY KEY"),     QStringLiteral("machine_id TEXT NOT NULL"),
        QStringLiteral("host TEXT NOT NULL"),          QStringLiteral("pc_name TEXT NOT NULL"),
        QStringLiteral("processor TEXT NOT NULL"),     QStringLiteral("program_version TEXT NOT NULL"),
        QStringLiteral("date_utc TEXT NOT NULL"),      QStringLiteral("complete INTEGER NOT NULL"),
        QStringLiteral("test_count INTEGER NOT NULL"), QStringLiteral("total DOUBLE PRECISION NOT NULL")};
    for (const QString& test : ListedTests())
        columns << SecondsColumn(test) + QStringLiteral(" DOUBLE PRECISION")
                << RateColumn(test) + QStringLiteral(" DOUBLE PRECISION");
    QStringList statements{
        QStringLiteral("CREATE TABLE tavorn_listing (%1)").arg(columns.join(QStringLiteral(", "))),
        // the table's orders read from the index alone (it holds what a row's key needs)
        QStringLiteral("CREATE INDEX tavorn_listing_date ON tavorn_listing (date_utc, run_id, machine_id)"),
        QStringLiteral("CREATE INDEX tavorn_listing_machine ON tavorn_listing (machine_id, date_utc)"),
        QStringLiteral("CREATE INDEX tavorn_listing_host ON tavorn_listing (host, date_utc, run_id, machine_id)"),
        QStringLiteral("CREATE INDEX tavorn_listing_pc_name ON tavorn_listing (pc_name, date_utc, run_id, machine_id)"),
        QStringLiteral("CREATE INDEX tavorn_listing_version ON tavorn_listing (program_version, date_utc)"),
    };
    for (const QString& test : ListedTests())
        statements << QStringLiteral(
                          "CREATE INDEX tavorn_listing_%1 ON tavorn_listing (%1, date_utc, run_id, machine_id)")
                          .arg(SecondsColumn(test));
    return statements;
}

}  // namespace

// The tests of version 4, fixed: a test added later needs a step of its own.
const QStringList& ListedTests() {
    static const QStringList tests{"integer", "float",  "quadrangle", "circle", "triangle",    "text",
                                   "scroll",  "memory", "write",      "read",   "integer-all", "float-all"};
    return tests;
}

QString SecondsColumn(const QString& test) {
    return QStringLiteral("s_") + QString(test).replace(QLatin1Char('-'), QLatin1Char('_'));
}

QString RateColumn(const QString& test) {
    return QStringLiteral("r_") + QString(test).replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Plain SQL both engines run alike. Version 1 held the runs and the marks of one-time imports; version 2
// indexes what listings filter and sort by; version 3 keeps the runs' labels (--tag), which go with their run;
// version 4 keeps a narrow listing row beside each record.
const QList<QStringList>& SchemaSteps() {
    static const QList<QStringList> steps{
        {
            QStringLiteral("CREATE TABLE tavorn_runs (run_id TEXT PRIMARY KEY, machine_id TEXT NOT NULL, "
                           "host TEXT NOT NULL, date_utc TEXT NOT NULL, processor TEXT NOT NULL, "
                           "pc_name TEXT NOT NULL, record TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE tavorn_marks (mark TEXT PRIMARY KEY)"),
        },
        {
            QStringLiteral("CREATE INDEX tavorn_runs_date ON tavorn_runs (date_utc)"),
            QStringLiteral("CREATE INDEX tavorn_runs_machine ON tavorn_runs (machine_id, date_utc)"),
        },
        {
            QStringLiteral("CREATE TABLE tavorn_tags (run_id TEXT NOT NULL REFERENCES tavorn_runs (run_id) "
                           "ON DELETE CASCADE, name TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (run_id, name))"),
            QStringLiteral("CREATE INDEX tavorn_tags_label ON tavorn_tags (name, value)"),
        },
        ListingStatements(),
    };
    return steps;
}
