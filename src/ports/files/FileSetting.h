#pragma once

#include <QString>

// A value of the stored settings and the file it was read from, for messages that say where it came from.
struct FileSetting {
    QString value;
    QString file;
};
