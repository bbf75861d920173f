#include "linux/LinuxMachineIdentity.h"

#include <QFile>
#include <QMessageAuthenticationCode>
#include <QSysInfo>

namespace {

// Fixed for the program: changing it gives every machine a new id.
const QByteArray ProgramKey = QByteArrayLiteral("TAVORN Lite results store machine id v1");

}  // namespace

MachineIdentity ReadMachineIdentity(const QString& machineIdFile) {
    MachineIdentity identity{.machineId = {}, .host = QSysInfo::machineHostName()};
    QFile file(machineIdFile);
    if (!file.open(QIODevice::ReadOnly)) return identity;
    const QByteArray raw = file.readAll().trimmed();
    if (raw.isEmpty()) return identity;
    identity.machineId = QString::fromLatin1(
        QMessageAuthenticationCode::hash(raw, ProgramKey, QCryptographicHash::Sha256).toHex().left(32));
    return identity;
}
