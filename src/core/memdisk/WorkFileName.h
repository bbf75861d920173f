#pragma once

#include <QString>

// A work-file name as formed ("C:\TAVORN417.dat"), shown in messages, and the local file it stands
// for (empty when the drive is not mapped).
struct WorkFileName {
    QString name;
    QString path;
};
