#pragma once

#include "core/history/RunsSetAside.h"

// Refused runs as lines of JSON appended to a file only its owner reads (mode 0600), each run's record with
// a "setAside" member saying why; the file imports as a history once mended.
class SetAsideFile : public RunsSetAside {
public:
    explicit SetAsideFile(QString path) : path_(std::move(path)) {}

    QString Name() const override { return path_; }
    void Keep(const QList<RefusedRun>& runs) override;

private:
    QString path_;
};
