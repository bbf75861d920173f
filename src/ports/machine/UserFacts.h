#pragma once

#include <QString>

// Facts about the installation's user.
class UserFacts {
public:
    virtual ~UserFacts() = default;
    // The registered owner's name, "?" when none is recorded.
    virtual QString RegisteredOwner() const = 0;
};
