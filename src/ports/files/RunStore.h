#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One run as a store keeps it: the history's JSON line as it stands, and the columns searched by.
struct StoredRun {
    QString runId;
    QString machineId;
    QString host;
    QString dateUtc;  // ISO 8601 in UTC, so that text order is time order
    QString processor;
    QString pcName;
    QByteArray record;  // the history line, without its newline

    bool operator==(const StoredRun&) const = default;
};

// Which runs a listing returns; empty members select everything.
struct RunQuery {
    QString machine;   // a machine id, host or PC name
    QString sinceUtc;  // as StoredRun::dateUtc
    int last = 0;      // the newest N only; 0: all
};

// A results store: every call is one transaction, values are bound, never pasted into the statement.
// Every failure raises PlatformError naming the store.
class RunStore {
public:
    virtual ~RunStore() = default;
    // The store for messages: a file path, or a server URL (which never holds a password).
    virtual QString Name() const = 0;
    // Adds the runs whose id the store does not hold; returns how many were added.
    virtual int Add(const QList<StoredRun>& runs) = 0;
    // Adds them as Add does, only if no earlier call used the key; -1 when one did.
    virtual int AddOnce(const QString& key, const QList<StoredRun>& runs) = 0;
    // Whether AddOnce has used the key.
    virtual bool Marked(const QString& key) const = 0;
    // The selected runs, oldest first.
    virtual QList<StoredRun> List(const RunQuery& query) const = 0;
    // Removes the runs with these ids; returns how many there were.
    virtual int Remove(const QStringList& runIds) = 0;
};
