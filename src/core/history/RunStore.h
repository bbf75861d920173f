#pragma once

#include "core/history/MachineList.h"
#include "core/history/RunRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Which runs a listing returns and in which order; empty members select everything.
struct RunQuery {
    QString machine = {};         // a machine id (or its start), host or PC name
    QString sinceUtc = {};        // as UtcText writes a date
    int last = 0;                 // the newest N only; 0: all
    QStringList runIds = {};      // only these runs
    QStringList machineIds = {};  // only the runs of these machines (whole ids)
    RunTags tags = {};            // runs labelled with every one of them
    // What RunKeys sorts by: "date", "host", "pcName", "processor", "total" or a test's key (its seconds;
    // runs without the test last); ties in date order. Listings are always in date order.
    QString sortBy = QStringLiteral("date");
    bool descending = false;
    QString untilUtc = {};  // runs before this date alone, written as sinceUtc is
};

// The runs a listing returned, oldest first, with a warning for each stored run that could not be read.
struct StoredRuns {
    QList<RunRecord> runs;
    QStringList warnings;
    QStringList notes = {};  // what was done on the way: pending runs sent or set aside, an outbox moved aside
};

// A run a store did not take, and why (RecordText.h), in words naming the member at fault.
struct RefusedRun {
    RunRecord run;
    QString reason;
};

// What a store did with the runs it was given, each counted once.
struct AddedRuns {
    int added = 0;
    int alreadyStored = 0;    // a run of the same id and record was stored already
    int storedDifferent = 0;  // a run of the same id but another record was stored already, and was kept
    QList<RefusedRun> refused;
    QStringList notes;  // what was done on the way: runs set aside, a damaged outbox moved aside

    AddedRuns& operator+=(const AddedRuns& more) {
        added += more.added;
        alreadyStored += more.alreadyStored;
        storedDifferent += more.storedDifferent;
        refused += more.refused;
        notes += more.notes;
        return *this;
    }
};

// A run as a table row knows it before its record is read.
struct RunKey {
    QString runId;
    QString machineId;

    bool operator==(const RunKey&) const = default;
};

// A results store of runs, told apart by their run ids. Every call is one transaction; every failure raises
// PlatformError naming the store. Listings read only the runs asked for: a view of many runs asks for keys,
// then for the records of the rows it shows.
class RunStore {
public:
    virtual ~RunStore() = default;
    // The store for messages: a file path, or a server URL (which never holds a password).
    virtual QString Name() const = 0;
    // Adds the runs whose id the store does not hold, each refused run left out alone.
    virtual AddedRuns Add(const QList<RunRecord>& runs) = 0;
    // Adds them as Add does, only if no earlier call used the key; -1 when one did.
    virtual int AddOnce(const QString& key, const QList<RunRecord>& runs) = 0;
    // Whether AddOnce has used the key.
    virtual bool Marked(const QString& key) const = 0;
    // The selected runs, each with its run id and machine id, oldest first: handed over in chunks of at most
    // `chunk` runs, so that a long listing never lies in memory at once.
    virtual void Stream(const RunQuery& query, int chunk, const std::function<void(StoredRuns&&)>& take) const = 0;
    // The selected runs' keys in the query's order.
    virtual QList<RunKey> Keys(const RunQuery& query) const = 0;
    // Each machine with its latest facts, its runs and its median per test, the latest measured first.
    virtual QList<MachineSummary> Machines() const = 0;
    // Removes the runs with these ids; returns how many there were.
    virtual int Remove(const QStringList& runIds) = 0;

    // Every selected run at once.
    StoredRuns List(const RunQuery& query) const {
        StoredRuns all;
        Stream(query, 1000, [&all](StoredRuns&& chunk) {
            all.runs += std::move(chunk.runs);
            all.warnings += std::move(chunk.warnings);
            all.notes += std::move(chunk.notes);
        });
        return all;
    }
};
