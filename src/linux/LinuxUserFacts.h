#pragma once

#include "ports/machine/UserFacts.h"

// The registered owner is the user's full name: the first field of GECOS in the password database.
class LinuxUserFacts : public UserFacts {
public:
    QString RegisteredOwner() const override;
};

// The first comma-separated field of a GECOS entry, "?" when it is empty.
QString OwnerFromGecos(const QString& gecos);
