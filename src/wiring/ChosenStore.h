#pragma once

#include "core/history/HistoryImport.h"
#include "core/history/SendingStore.h"
#include "linux/InstallPlaces.h"
#include "linux/LinuxHistoryFile.h"
#include "store/PendingFile.h"
#include "store/SetAsideFile.h"
#include "store/SqlRunStore.h"

#include <QCryptographicHash>
#include <QFile>

#include <memory>
#include <optional>

// The results store a program uses: the local SQLite store in the program's data folder, a SQLite file, or a
// PostgreSQL server reached through a local outbox of the runs still to be sent to it. Those holding it see
// a new choice at their next call.
class ChosenStore : public RunStore {
public:
    // Without an address the local store, into which an older results.jsonl is imported the first time; a
    // SQLite file; or a server, whose password, when given, stays in memory.
    explicit ChosenStore(const std::optional<StoreAddress>& chosen = {}, const QString& password = {}) {
        Choose(chosen, password);
    }
    void Choose(const std::optional<StoreAddress>& chosen, const QString& password = {}) {
        choice_ = std::make_unique<Choice>(chosen, password);
    }

    QString Name() const override { return Store().Name(); }
    // A run the local store refuses is set aside as a server's would be.
    AddedRuns Add(const QList<RunRecord>& runs) override {
        if (choice_->sending) return choice_->sending->Add(runs);
        AddedRuns added = choice_->local.Add(runs);
        SetAsideRefused(choice_->setAside, added);
        return added;
    }
    int AddOnce(const QString& key, const QList<RunRecord>& runs) override { return Store().AddOnce(key, runs); }
    bool Marked(const QString& key) const override { return Store().Marked(key); }
    void Stream(const RunQuery& query, int chunk, const std::function<void(StoredRuns&&)>& take) const override {
        Store().Stream(query, chunk, take);
    }
    QList<RunKey> Keys(const RunQuery& query) const override { return Store().Keys(query); }
    QList<MachineSummary> Machines() const override { return Store().Machines(); }
    int Remove(const QStringList& runIds) override { return Store().Remove(runIds); }

    // Once per store: the runs of results.jsonl, which stays in place; nothing, and no store opened, without
    // one. Raises PlatformError.
    HistoryImport ImportOlderHistory() {
        const LinuxHistoryFile older;
        if (!choice_->takesOlderHistory || !QFile::exists(older.Path())) return {};
        return ImportHistoryOnce(choice_->local, older);
    }

private:
    struct Choice {
        Choice(const std::optional<StoreAddress>& chosen, const QString& password)
            : local(LocalAddress(chosen)),
              takesOlderHistory(!chosen),
              setAside(ProgramDataFolder() + QStringLiteral("/set-aside.jsonl")),
              server(chosen && chosen->IsServer() ? std::make_unique<SqlRunStore>(*chosen, password) : nullptr),
              pending(server ? std::make_unique<PendingFile>(PendingPath(*chosen)) : nullptr),
              sending(server ? std::make_unique<SendingStore>(*server, *pending, setAside) : nullptr) {}

        SqlRunStore local;
        bool takesOlderHistory;  // the default store, which takes in results.jsonl
        SetAsideFile setAside;
        std::unique_ptr<SqlRunStore> server;
        std::unique_ptr<PendingFile> pending;
        std::unique_ptr<SendingStore> sending;
    };

    RunStore& Store() const { return choice_->sending ? static_cast<RunStore&>(*choice_->sending) : choice_->local; }

    static StoreAddress LocalAddress(const std::optional<StoreAddress>& chosen) {
        if (chosen && !chosen->IsServer()) return *chosen;
        return SqliteFile(ProgramDataFolder() + QStringLiteral("/results.sqlite"));
    }
    // One file per server (host, port, database, user), however its address is written, so that runs pending
    // for one are never sent to another. A file named by an earlier version after the address's text is
    // taken over.
    static QString PendingPath(const StoreAddress& server) {
        const auto named = [](const QString& key) {
            const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex();
            return ProgramDataFolder() + QStringLiteral("/pending-%1.sqlite").arg(QString::fromLatin1(hash.left(12)));
        };
        QString path = named(server.Identity());
        if (!QFile::exists(path)) QFile::rename(named(server.text), path);
        return path;
    }

    std::unique_ptr<Choice> choice_;
};
