/*
 * Desktop services through Qt; the class holds no data, so each call works out its answer anew.
 */
#pragma once

#include "ports/files/Desktop.h"

class QtDesktop : public Desktop {
public:
    QString ExecutablePath() const override;
    bool OpenFile(const QString& localPath) override;
    bool MayWriteBesideExecutable() const override;
    QString DataFolder() override;
    QStringList ManualPaths() const override;
};
