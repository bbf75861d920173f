#pragma once

#include "core/history/RunStore.h"

#include <QString>
#include <QStringList>

class QWidget;

// What an import of a file did: the store's own figures, the parts of the file that were not runs, and why
// it stopped early (the runs stored before then stay stored).
struct ImportOutcome {
    AddedRuns added;
    QStringList warnings;
    QString error;
    bool cancelled = false;
};

// Imports a file's runs while a progress dialog shows how far it got and offers Cancel. The file is read and its
// runs stored on a thread of its own, a piece at a time, each piece's runs in transactions of their own; a store
// another process holds busy fails after its bounded wait, with the store's message. The dialog is modal to the
// application, so that nothing else writes to the store meanwhile; Cancel stops after the transaction in hand.
ImportOutcome ImportWithProgress(QWidget* parent, RunStore& store, const QString& path);

// The outcome in words for a box: the store's figures, the error, the notes and the unreadable parts.
QString ImportOutcomeText(const ImportOutcome& outcome, const QString& file);
