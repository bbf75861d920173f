/*
 * Answers the registered owner from a field tests can overwrite.
 */
#pragma once

#include "ports/machine/UserFacts.h"

class FakeUserFacts : public UserFacts {
public:
    QString RegisteredOwner() const override { return owner; }
    QString owner = QStringLiteral("Fake Owner");
};
