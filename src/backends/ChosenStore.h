#pragma once

#include "core/history/HistoryImport.h"
#include "core/history/PendingFirstHistory.h"
#include "core/history/SendingStore.h"
#include "core/history/StoreHistoryFile.h"
#include "linux/InstallPlaces.h"
#include "linux/LinuxHistoryFile.h"
#include "store/SqlRunStore.h"

#include <QCryptographicHash>

#include <memory>
#include <optional>

// The results store a program uses, chosen once at its start: the local SQLite store in the program's data
// folder, or a PostgreSQL server reached through a local store of the runs still to be sent to it.
class ChosenStore {
public:
    // Without an address the local store, into which an older results.jsonl is imported the first time; a
    // SQLite file; or a server, whose password, when given, stays in memory.
    explicit ChosenStore(const std::optional<StoreAddress>& chosen = {}, const QString& password = {})
        : local_(LocalAddress(chosen)),
          older_(!chosen),
          server_(chosen && chosen->IsServer() ? std::make_unique<SqlRunStore>(*chosen, password) : nullptr),
          sending_(server_ ? std::make_unique<SendingStore>(*server_, local_) : nullptr),
          history_(Store()),
          reading_(sending_ ? std::make_unique<PendingFirstHistory>(*sending_, history_) : nullptr) {}

    RunStore& Store() { return sending_ ? static_cast<RunStore&>(*sending_) : local_; }
    // A server's history sends the pending runs before each reading.
    HistoryFile& History() { return reading_ ? static_cast<HistoryFile&>(*reading_) : history_; }
    // Runs kept for the server, sent with the next run or by SendPending; null for the local store.
    SendingStore* Sending() { return sending_.get(); }

    // Once per store: the runs of results.jsonl, which stays in place. Raises PlatformError.
    HistoryImport ImportOlderHistory() {
        if (!older_) return {};
        return ImportHistoryOnce(local_, LinuxHistoryFile());
    }

private:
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

    SqlRunStore local_;
    bool older_;  // the default store, which takes in results.jsonl
    std::unique_ptr<SqlRunStore> server_;
    std::unique_ptr<SendingStore> sending_;
    StoreHistoryFile history_;
    std::unique_ptr<PendingFirstHistory> reading_;
};
