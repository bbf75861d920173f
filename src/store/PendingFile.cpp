#include "store/PendingFile.h"

#include "ports/PlatformError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <utility>

namespace {

// The runs wait in a file only its owner reads, as the set-aside file: made so before SQLite makes it (its log
// files take the file's mode). A file already there is left as it is.
std::unique_ptr<SqlRunStore> PrivateStore(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return std::make_unique<SqlRunStore>(SqliteFile(path));
}

}  // namespace

PendingFile::PendingFile(const QString& path) : path_(path), store_(PrivateStore(path)) {}

template <typename Work>
auto PendingFile::Repairing(Work work) const {
    try {
        return work();
    } catch (const PlatformError& error) {
        if (error.Code() != EBADMSG) throw;
        MoveAside(error.Text());
        return work();
    }
}

// The file and its journal keep their names with the same ending, for whoever wants to look at them.
void PendingFile::MoveAside(const QString& reason) const {
    store_.reset();
    const QString ending =
        QStringLiteral(".damaged-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (const QString& part : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFile::exists(path_ + part) && !QFile::rename(path_ + part, path_ + part + ending))
            throw PlatformError(EIO, QCoreApplication::translate("PendingFile", "%1 could not be moved aside: %2")
                                         .arg(path_ + part, reason));
    notes_.append(
        QCoreApplication::translate("PendingFile",
                                    "The pending runs' file %1 was damaged (%2); it was moved aside to %3 and a new "
                                    "one started. The runs in it were not sent.")
            .arg(path_, reason, path_ + ending));
    store_ = PrivateStore(path_);
}

QStringList PendingFile::TakeNotes() const { return std::exchange(notes_, {}); }

AddedRuns PendingFile::Add(const QList<RunRecord>& runs) {
    AddedRuns added = Repairing([&] { return store_->Add(runs); });
    added.notes = TakeNotes() + added.notes;
    return added;
}

int PendingFile::AddOnce(const QString& key, const QList<RunRecord>& runs) {
    return Repairing([&] { return store_->AddOnce(key, runs); });
}

bool PendingFile::Marked(const QString& key) const {
    return Repairing([&] { return store_->Marked(key); });
}

// A damaged file fails as it opens, before any run is handed over; the notes follow the runs.
void PendingFile::Stream(const RunQuery& query, int chunk, const std::function<void(StoredRuns&&)>& take) const {
    Repairing([&] { store_->Stream(query, chunk, take); });
    const QStringList notes = TakeNotes();
    if (!notes.isEmpty()) take(StoredRuns{{}, {}, notes});
}

QList<RunKey> PendingFile::Keys(const RunQuery& query) const {
    return Repairing([&] { return store_->Keys(query); });
}

QList<MachineSummary> PendingFile::Machines() const {
    return Repairing([&] { return store_->Machines(); });
}

int PendingFile::Remove(const QStringList& runIds) {
    return Repairing([&] { return store_->Remove(runIds); });
}
