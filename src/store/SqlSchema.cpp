#include "store/SqlSchema.h"

// Plain SQL both engines run alike. Version 1 held the runs and the marks of one-time imports; version 2
// indexes what listings filter and sort by; version 3 keeps the runs' labels (--tag), which go with their run.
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
    };
    return steps;
}
