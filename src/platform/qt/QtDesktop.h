/*
 * Declares the Qt desktop, whose methods ConsoleDesktop overrides in turn.
 */
#pragma once

#include "platform/Desktop.h"

class QtDesktop : public Desktop {
public:
    QString ExecutablePath() const override;
    bool OpenFile(const QString& localPath) override;
};
