#pragma once

#include <QCoreApplication>
#include <QString>

// Said beside a disk test's figure wherever it appears when the file system compressed the test's file.
inline QString NotADiskFigure() {
    return QCoreApplication::translate("DiskFigure", "compressed by the file system: not a disk figure");
}
