#pragma once

#include "core/history/HistoryImport.h"
#include "core/history/SendingStore.h"
#include "linux/InstallPlaces.h"
#include "linux/LinuxHistoryFile.h"
#include "store/SqlRunStore.h"

#include <QCryptographicHash>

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
    int Add(const QList<RunRecord>& runs) override { return Store().Add(runs); }
    int AddOnce(const QString& key, const QList<RunRecord>& runs) override { return Store().AddOnce(key, runs); }
    bool Marked(const QString& key) const override { return Store().Marked(key); }
    StoredRuns List(const RunQuery& query) const override { return Store().List(query); }
    int Remove(const QStringList& runIds) override { return Store().Remove(runIds); }

    // Once per store: the runs of results.jsonl, which stays in place. Raises PlatformError.
    HistoryImport ImportOlderHistory() {
        if (!choice_->takesOlderHistory) return {};
        return ImportHistoryOnce(choice_->local, LinuxHistoryFile());
    }

private:
    struct Choice {
        Choice(const std::optional<StoreAddress>& chosen, const QString& password)
            : local(LocalAddress(chosen)),
              takesOlderHistory(!chosen),
              server(chosen && chosen->IsServer() ? std::make_unique<SqlRunStore>(*chosen, password) : nullptr),
              sending(server ? std::make_unique<SendingStore>(*server, local) : nullptr) {}

        SqlRunStore local;
        bool takesOlderHistory;  // the default store, which takes in results.jsonl
        std::unique_ptr<SqlRunStore> server;
        std::unique_ptr<SendingStore> sending;
    };

    RunStore& Store() const { return choice_->sending ? static_cast<RunStore&>(*choice_->sending) : choice_->local; }

    static StoreAddress LocalAddress(const std::optional<StoreAddress>& chosen) {
        if (chosen && !chosen->IsServer()) return *chosen;
        const QString path = ProgramDataFolder() + QLatin1Char('/') +
                             (chosen ? PendingFileName(*chosen) : QStringLiteral("results.sqlite"));
        return SqliteFile(path);
    }
    // One file per server, so that runs pending for one are never sent to another.
    static QString PendingFileName(const StoreAddress& server) {
        const QByteArray hash = QCryptographicHash::hash(server.text.toUtf8(), QCryptographicHash::Sha256).toHex();
        return QStringLiteral("pending-%1.sqlite").arg(QString::fromLatin1(hash.left(12)));
    }

    std::unique_ptr<Choice> choice_;
};
