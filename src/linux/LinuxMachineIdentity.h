#pragma once

#include "ports/machine/MachineIdentity.h"

#include <QStringList>
#include <QSysInfo>

// Where a machine's own id is read, the first that holds one winning: systemd's, D-Bus's (the same id on most
// systems, the only one on some containers) and the firmware's product UUID (readable by root only).
inline QStringList MachineIdFiles() {
    return {QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id"),
            QStringLiteral("/sys/class/dmi/id/product_uuid")};
}

// This machine's identity: HMAC-SHA256 of the first id the files hold, under this program's own key, so that
// the id stored with runs matches no other program's and cannot be turned back into the system's id. When no
// file holds one (an empty /etc/machine-id of a fresh image), the host name's keyed hash, marked by
// HostNamePrefix; empty only without a host name (runs then get an id derived from their facts).
MachineIdentity ReadMachineIdentity(const QStringList& idFiles = MachineIdFiles(),
                                    const QString& host = QSysInfo::machineHostName());
