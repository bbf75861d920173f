#pragma once

#include <QString>

// Where the program lives, and handing a file to the desktop's default handler.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual QString ExecutablePath() const = 0;
    // False when no handler could be started.
    virtual bool OpenFile(const QString& localPath) = 0;
};
