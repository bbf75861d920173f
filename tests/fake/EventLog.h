#pragma once

#include <QString>
#include <QStringList>

// What the fake platform was asked to do, in order, one line per call.
struct EventLog {
    QStringList entries;
    void Add(const QString& entry) { entries << entry; }
    // The entries that start with the prefix, in order.
    QStringList Matching(const QString& prefix) const {
        QStringList found;
        for (const QString& entry : entries)
            if (entry.startsWith(prefix)) found << entry;
        return found;
    }
};
