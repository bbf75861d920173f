/*
 * Combines three pixmap sizes so Qt can choose a fitting one.
 */
#include "gui/ProgramIcon.h"

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/tavorn/icon%1.png").arg(size), QSize(size, size));
    return icon;
}
