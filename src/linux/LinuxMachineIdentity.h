#pragma once

#include "ports/machine/MachineIdentity.h"

// This machine's identity: HMAC-SHA256 of /etc/machine-id under this program's own key, so that the id
// stored with runs matches no other program's and cannot be turned back into the system's id; the
// machine id is empty when the file cannot be read (runs then get an id derived from their facts).
MachineIdentity ReadMachineIdentity(const QString& machineIdFile = QStringLiteral("/etc/machine-id"));
