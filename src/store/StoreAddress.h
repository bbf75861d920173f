#pragma once

#include <QString>

#include <optional>

// Where a results store lives: a SQLite file, or a PostgreSQL database named by a URL
// postgresql://user@host:port/dbname?sslmode=... The URL never holds a password: libpq takes it from
// PGPASSWORD or ~/.pgpass, or the window asks for it.
struct StoreAddress {
    enum class Engine { Sqlite, Postgresql };
    Engine engine = Engine::Sqlite;
    QString text;      // as given, for messages
    QString database;  // the SQLite file, or the database's name
    QString host;
    int port = 5432;
    QString user;
    QString options;  // for the driver: "sslmode=...;connect_timeout=..."

    bool IsServer() const { return engine == Engine::Postgresql; }
    // The server's database as its runs are told apart, whatever the URL's spelling and options:
    // "postgresql://user@host:port/dbname".
    QString Identity() const;
};

struct ParsedStoreAddress {
    std::optional<StoreAddress> address;
    QString error;  // never holds a password
};

// The one reading of a store's address, for the command line, the environment, the settings and the
// Results window alike: a postgresql:// (or postgres://) URL in any case, or else the path of a SQLite file.
// Anything else shaped like a URL ("word:/") is refused, and so are control characters, a space at either
// end, a password by any route, and options other than sslmode, sslrootcert, connect_timeout and
// application_name or with characters beyond their plain ones.
ParsedStoreAddress ParseStoreAddress(const QString& text);
StoreAddress SqliteFile(const QString& path);

// The address with any password in it (user info, a password option) replaced by "***", for messages.
QString MaskedStoreAddress(const QString& text);
