#pragma once

#include "ports/machine/ConditionsSource.h"

#include <QStringList>

#include <utility>

// The conditions from /proc and /sys under a root ("/" on the machine; a folder of recorded files in
// the tests).
class LinuxConditions : public ConditionsSource {
public:
    explicit LinuxConditions(QString root = QStringLiteral("/")) : root_(std::move(root)) {}
    QString KernelRelease() const override;
    QString VirtualMachine() const override;
    std::vector<CpuPolicy> Policies() const override;
    QString Boost() const override;
    double LoadAverage() const override;
    QString PowerSource() const override;
    MountFacts Mount(const QString& path) const override;
    ConditionsSample Sample() const override;

private:
    // The file's content without its trailing white space; empty where it cannot be read.
    QString Read(const QString& path) const;
    QStringList Entries(const QString& folder, const QString& pattern) const;
    std::vector<QString> CpuFolders() const;

    QString root_;
};
