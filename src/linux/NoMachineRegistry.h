#pragma once

#include "ports/machine/MachineRegistry.h"

// Linux keeps no machine-wide registry: no key opens.
class NoMachineRegistry : public MachineRegistry {
public:
    bool OpenKey(const QString&) override { return false; }
    QString ReadString(const QString&) override { return QString(); }
    void CloseKey() override {}
};
