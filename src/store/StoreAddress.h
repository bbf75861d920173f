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
};

struct ParsedStoreAddress {
    std::optional<StoreAddress> address;
    QString error;
};

// A postgresql:// (or postgres://) URL, or else the path of a SQLite file.
ParsedStoreAddress ParseStoreAddress(const QString& text);
StoreAddress SqliteFile(const QString& path);
