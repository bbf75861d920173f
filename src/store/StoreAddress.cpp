#include "store/StoreAddress.h"

#include <QCoreApplication>

#include <QUrl>
#include <QUrlQuery>

StoreAddress SqliteFile(const QString& path) {
    StoreAddress address;
    address.text = path;
    address.database = path;
    return address;
}

namespace {

const QStringList SslModes{QStringLiteral("disable"), QStringLiteral("allow"),     QStringLiteral("prefer"),
                           QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
// What the URL may set besides sslmode; anything else is named as an error rather than dropped.
const QStringList PassedOptions{QStringLiteral("sslrootcert"), QStringLiteral("connect_timeout"),
                                QStringLiteral("application_name")};

ParsedStoreAddress Failure(const QString& text) { return {std::nullopt, text}; }

ParsedStoreAddress ServerAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return Failure(
            QCoreApplication::translate("StoreAddress", "%1 is not a postgresql:// URL with a host").arg(text));
    if (!url.password().isEmpty())
        return Failure(QCoreApplication::translate(
            "StoreAddress", "the store's URL must not hold a password: put it in ~/.pgpass or PGPASSWORD"));
    StoreAddress address = SqliteFile(text);
    address.engine = StoreAddress::Engine::Postgresql;
    address.database = url.path().mid(1);
    if (address.database.isEmpty())
        return Failure(QCoreApplication::translate("StoreAddress", "%1 names no database").arg(text));
    address.host = url.host();
    address.port = url.port(5432);
    address.user = url.userName();
    QStringList options{QStringLiteral("connect_timeout=10")};
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (name == QStringLiteral("sslmode") && !SslModes.contains(value))
            return Failure(QCoreApplication::translate("StoreAddress", "sslmode takes %1, not %2")
                               .arg(SslModes.join(QStringLiteral(", ")), value));
        if (name != QStringLiteral("sslmode") && !PassedOptions.contains(name))
            return Failure(QCoreApplication::translate("StoreAddress", "the store's URL cannot set %1").arg(name));
        if (value.contains(QLatin1Char(';')) || value.contains(QLatin1Char(' ')))
            return Failure(QCoreApplication::translate("StoreAddress", "%1 holds a space or a semicolon").arg(name));
        if (name == QStringLiteral("connect_timeout")) options.removeFirst();
        options.append(name + QLatin1Char('=') + value);
    }
    address.options = options.join(QLatin1Char(';'));
    return {address, {}};
}

}  // namespace

ParsedStoreAddress ParseStoreAddress(const QString& text) {
    if (text.startsWith(QStringLiteral("postgresql://")) || text.startsWith(QStringLiteral("postgres://")))
        return ServerAddress(text);
    if (text.isEmpty())
        return Failure(QCoreApplication::translate("StoreAddress", "the store needs a file or a postgresql:// URL"));
    return {SqliteFile(text), {}};
}
