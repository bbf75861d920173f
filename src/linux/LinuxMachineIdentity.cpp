/*
 * Turns the first non-empty id file, or failing that the host name, into a keyed hash that
 * identifies the machine.
 */
#include "linux/LinuxMachineIdentity.h"

#include <QFile>
#include <QMessageAuthenticationCode>

namespace {

// Fixed for the program: changing it gives every machine a new id.
const QByteArray ProgramKey = QByteArrayLiteral("TAVORN Lite results store machine id v1");

QString KeyedHash(const QByteArray& raw) {
    // Keeps 32 hex digits, 128 of the hash's 256 bits; another length would change the stored ids.
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(raw, ProgramKey, QCryptographicHash::Sha256).toHex().left(32));
}

QByteArray Content(const QString& path) {
    QFile file(path);
    // Trimming keeps a final newline out of the hash, and makes an unreadable or blank file look
    // empty so that the next one is tried.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

}  // namespace

MachineIdentity ReadMachineIdentity(const QStringList& idFiles, const QString& host) {
    MachineIdentity identity{.machineId = {}, .host = host};
    for (const QString& path : idFiles) {
        const QByteArray raw = Content(path);
        if (!raw.isEmpty()) {
            identity.machineId = KeyedHash(raw);
            return identity;
        }
    }
    if (!host.isEmpty()) identity.machineId = HostNamePrefix + KeyedHash(host.toUtf8());
    return identity;
}
