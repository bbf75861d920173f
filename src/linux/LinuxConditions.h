#pragma once

#include "ports/machine/ConditionsSource.h"

#include <QStringList>

#include <functional>
#include <utility>

// The conditions from /proc and /sys under a root ("/" on the machine; a folder of recorded files in
// the tests).
class LinuxConditions : public ConditionsSource {
public:
    // The processor's hypervisor vendor (CPUID leaf 0x40000000), empty on bare metal; a test gives its own.
    using HypervisorVendor = std::function<QString()>;
    static QString CpuidHypervisorVendor();

    explicit LinuxConditions(QString root = QStringLiteral("/"), HypervisorVendor vendor = CpuidHypervisorVendor)
        : root_(std::move(root)), hypervisorVendor_(std::move(vendor)) {}
    QString KernelRelease() const override;
    QString VirtualMachine() const override;
    QString Container() const override;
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

    bool Exists(const QString& path) const;

    QString root_;
    HypervisorVendor hypervisorVendor_;
};
