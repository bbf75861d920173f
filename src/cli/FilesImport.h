#pragma once

#include "core/formats/ResultFormats.h"
#include "core/history/RunStore.h"

#include <QByteArray>
#include <QStringList>

// What --import did with the runs of its files: added to the store, found there already (by run id), or
// refused (a run, line or row of a file that is no readable run).
struct ImportCounts {
    int added = 0;
    int alreadyStored = 0;
    int refused = 0;
};

struct FilesImport {
    ImportCounts total;
    QStringList notes;         // for each file what it gave, or why it gave nothing
    bool unreadable = false;   // a file could not be read, or held no run
    bool storeFailed = false;  // the store did not take a file's runs
};

// Adds the runs of each file (any format RunsFileReader reads) to the store, one Add (one transaction) per piece
// the reader gives; a file the store does not take leaves the others to go.
FilesImport ImportFiles(const QStringList& files, RunStore& store);

// The counts as the results: one line, or {"imported": {"added", "alreadyStored", "refused"}} for JSON.
QByteArray ImportOutput(const ImportCounts& counts, const ResultFormat* format);
