#pragma once

#include "ports/ui/AboutBox.h"

#include <QDialog>

class QLabel;
class ShadowTitle;

// The about box: icon, product name with a grey-and-white shadow, version, comment, the operating
// system, the memory, the maker's details and OK.
class QtAboutBox : public QDialog, public AboutBox {
public:
    explicit QtAboutBox(QWidget* owner);
    void Execute(const QString& productName, const QString& version, const QString& comment) override;

private:
    ShadowTitle* product_;
    QLabel* version_;
    QLabel* comment_;
    QLabel* system_;
    QLabel* memory_;
};

// "Linux 6.1 (Build 0: Debian GNU/Linux 12 (bookworm))" from a kernel release and a distribution name.
QString OperatingSystemLine(const QString& kernelRelease, const QString& distribution);
// MemTotal of /proc/meminfo in kilobytes; 0 when it cannot be read.
qint64 PhysicalMemoryKilobytes();
