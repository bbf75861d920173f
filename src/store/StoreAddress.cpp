/*
 * Turns a typed address into a StoreAddress or a refusal. Parsing first screens the whole text,
 * then decides between a file path and a server URL; a URL is split into parts, each checked in
 * its decoded form against the characters allowed for it, and its query becomes the driver's
 * option string last. The first check that fails ends the parse with a message and no address.
 * Messages that quote the address quote its masked form.
 */
#include "store/StoreAddress.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

StoreAddress SqliteFile(const QString& path) {
    StoreAddress address;
    address.text = path;
    address.database = path;
    return address;
}

// The port is written out even when the URL left it out, and the host is lower-cased, so DB1 and
// db1:5432 give one identity; user and database keep their case. The chained arg calls rely on
// user and host holding no percent sign, which the parser's patterns ensure.
QString StoreAddress::Identity() const {
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host.toLower()).arg(port).arg(database);
}

namespace {

ParsedStoreAddress Failure(const QString& text) { return {std::nullopt, text}; }

// Anchored, so the whole text has to match: with a bare search, "xrequire" would pass as an
// sslmode.
bool Matches(const QString& text, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern))).match(text).hasMatch();
}

bool IsControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0); }

// Used for the refusal's wording only; the sslmode pattern in Options() decides, so a change to
// one belongs in both.
const QStringList SslModes{QStringLiteral("disable"), QStringLiteral("allow"),     QStringLiteral("prefer"),
                           QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

// Each option the URL may set, with the characters its value may hold: nothing that libpq could read as
// the end of a value (spaces, quotes, backslashes, an equals sign).
struct Option {
    QString name;
    const char* value;
};
// An entry here both permits an option and names it in the refusals that list what a URL may set.
const QList<Option>& Options() {
    static const QList<Option> options{
        {QStringLiteral("sslmode"), "disable|allow|prefer|require|verify-ca|verify-full"},
        {QStringLiteral("sslrootcert"), "[A-Za-z0-9_./~+-]{1,4096}"},
        {QStringLiteral("connect_timeout"), "[0-9]{1,4}"},
        {QStringLiteral("application_name"), "[A-Za-z0-9_.-]{1,63}"},
    };
    return options;
}
QStringList OptionNames() {
    QStringList names;
    for (const Option& option : Options()) names << option.name;
    return names;
}

QString PasswordRefusal() {
    return QCoreApplication::translate("StoreAddress",
                                       "the store's URL must not hold a password: put it in ~/.pgpass or PGPASSWORD");
}

// The driver's options from the URL's query, or why they are refused.
ParsedStoreAddress WithOptions(StoreAddress address, const QUrl& url) {
    QStringList options;
    QStringList given;
    // Decoded before the checks, so that an encoded separator such as %3B is judged as the
    // semicolon it stands for.
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (name.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0) return Failure(PasswordRefusal());
        // a binding of its own: clang before 16 cannot capture a structured binding
        const auto option = std::find_if(Options().begin(), Options().end(),
                                         [&key = name](const Option& known) { return known.name == key; });
        // The unknown name is quoted only when it is plain letters and underscores; other text
        // could be anything, so the message then lists just the permitted names.
        if (option == Options().end())
            return Failure(
                Matches(name, "[A-Za-z_]{1,40}")
                    ? QCoreApplication::translate("StoreAddress", "the store's URL cannot set %1; it may set %2")
                          .arg(name, OptionNames().join(QStringLiteral(", ")))
                    : QCoreApplication::translate("StoreAddress", "the store's URL may set only %1")
                          .arg(OptionNames().join(QStringLiteral(", "))));
        if (given.contains(name))
            return Failure(QCoreApplication::translate("StoreAddress", "the store's URL sets %1 twice").arg(name));
        given << name;
        if (!Matches(value, option->value))
            return Failure(
                name == QLatin1String("sslmode")
                    ? QCoreApplication::translate("StoreAddress", "sslmode takes %1")
                          .arg(SslModes.join(QStringLiteral(", ")))
                    : QCoreApplication::translate(
                          "StoreAddress", "the value of %1 in the store's URL holds a character it may not hold")
                          .arg(name));
        // Joining with = and ; is unambiguous because no option's pattern admits either character.
        options << name + QLatin1Char('=') + value;
    }
    // Without a limit libpq may wait indefinitely for a server that does not answer. A URL setting
    // only sslmode=require yields "connect_timeout=10;sslmode=require".
    if (!given.contains(QLatin1String("connect_timeout"))) options.prepend(QStringLiteral("connect_timeout=10"));
    address.options = options.join(QLatin1Char(';'));
    return {address, {}};
}

ParsedStoreAddress ServerAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    const QString masked = MaskedStoreAddress(text);
    if (!url.isValid() || url.host().isEmpty())
        return Failure(
            QCoreApplication::translate("StoreAddress", "%1 is not a postgresql:// URL with a host").arg(masked));
    // A colon alone is enough, so "ann:@" with an empty password is refused too.
    if (url.userInfo().contains(QLatin1Char(':'))) return Failure(PasswordRefusal());
    if (url.hasFragment())
        return Failure(QCoreApplication::translate("StoreAddress", "%1 holds a # part, which a store's URL has none of")
                           .arg(masked));
    // Borrowed for the text field; the engine and database it sets are replaced below.
    StoreAddress address = SqliteFile(text);
    address.engine = StoreAddress::Engine::Postgresql;
    address.host = url.host(QUrl::FullyDecoded);
    address.port = url.port(5432);
    address.user = url.userName(QUrl::FullyDecoded);
    // Drops the leading slash: "/runs" gives "runs", while "/" or no path gives an empty name,
    // refused below. A further slash stays in the name and fails its pattern.
    address.database = url.path(QUrl::FullyDecoded).mid(1);
    // The second alternative admits IPv6 addresses, which QUrl returns without their brackets.
    if (!Matches(address.host, "[A-Za-z0-9.-]{1,253}|[0-9A-Fa-f:.]{2,45}"))
        return Failure(QCoreApplication::translate("StoreAddress",
                                                   "the host in %1 may hold only letters, digits, dots and hyphens")
                           .arg(masked));
    // Zero length passes: the user may be left out, unlike the host and the database.
    if (!Matches(address.user, "[A-Za-z0-9_.-]{0,63}"))
        return Failure(
            QCoreApplication::translate("StoreAddress", "the user in %1 may hold only letters, digits and . _ -")
                .arg(masked));
    if (address.database.isEmpty())
        return Failure(QCoreApplication::translate("StoreAddress", "%1 names no database").arg(masked));
    if (!Matches(address.database, "[A-Za-z0-9_.-]{1,63}"))
        return Failure(
            QCoreApplication::translate("StoreAddress", "the database in %1 may hold only letters, digits and . _ -")
                .arg(masked));
    return WithOptions(address, url);
}

}  // namespace

QString MaskedStoreAddress(const QString& text) {
    QString masked = text;
    // user:password@ in the authority, which follows the scheme and its slashes (or begins the text) and ends
    // at the first /, ? or #; its user info ends at its last @
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:/+"));
    // Zero when no scheme matches, so the search then starts at the beginning of the text.
    const qsizetype from = scheme.match(masked).capturedLength();
    qsizetype end = masked.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')})
        if (const qsizetype at = masked.indexOf(stop, from); at >= 0) end = std::min(end, at);
    // An empty authority is skipped, since an index of -1 would make lastIndexOf search from the
    // end of the text.
    const qsizetype at = end > from ? masked.lastIndexOf(QLatin1Char('@'), end - 1) : -1;
    const qsizetype colon = masked.indexOf(QLatin1Char(':'), from);
    // The colon has to come before the @, or the port in "ann@db1:5432" would count as a password.
    // With "ann:a@b@db1" the last @ counts, giving "ann:***@db1".
    if (at >= from && colon >= 0 && colon < at) masked.replace(colon + 1, at - colon - 1, QStringLiteral("***"));
    // a password option, also one smuggled inside another option's value
    static const QRegularExpression option(QStringLiteral("(password)(=|%3d)[^&#]*"),
                                           QRegularExpression::CaseInsensitiveOption);
    return masked.replace(option, QStringLiteral("\\1\\2***"));
}

ParsedStoreAddress ParseStoreAddress(const QString& text) {
    if (text.isEmpty())
        return Failure(QCoreApplication::translate("StoreAddress", "the store needs a file or a postgresql:// URL"));
    // Runs before the check for spaces, as trimmed() strips line breaks too: a trailing newline is
    // thus reported by its code.
    for (const QChar c : text)
        if (IsControl(c))
            return Failure(
                QCoreApplication::translate("StoreAddress", "the store's address holds the control character U+%1")
                    .arg(c.unicode(), 4, 16, QLatin1Char('0')));
    if (text != text.trimmed())
        return Failure(QCoreApplication::translate("StoreAddress", "the store's address begins or ends with a space"));
    // The slash is part of the test, so "runs:old.sqlite" is still a file name.
    static const QRegularExpression urlStart(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):/"));
    const QRegularExpressionMatch url = urlStart.match(text);
    // Masking doubles as the test for a password: "ann:pw@db1/runs" comes back changed and is
    // refused, "runs.sqlite" comes back as it was.
    if (!url.hasMatch()) {
        // "user:password@host/db" without its scheme is a mistyped server, never a file to create
        if (MaskedStoreAddress(text) != text) return Failure(PasswordRefusal());
        return {SqliteFile(text), {}};
    }
    const QString scheme = url.captured(1).toLower();
    const QString masked = MaskedStoreAddress(text);
    if (scheme != QLatin1String("postgresql") && scheme != QLatin1String("postgres"))
        return Failure(
            QCoreApplication::translate("StoreAddress", "%1 is neither a SQLite file nor a postgresql:// URL")
                .arg(masked));
    // The match ended after the first slash, so this looks for the second; "postgresql:/db1/runs"
    // stops here with a hint at the right form.
    if (!text.mid(url.capturedLength(), 1).startsWith(QLatin1Char('/')))
        return Failure(QCoreApplication::translate("StoreAddress",
                                                   "%1 lacks a slash: a server is postgresql://user@host:port/dbname")
                           .arg(masked));
    return ServerAddress(text);
}
