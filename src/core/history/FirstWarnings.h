#pragma once

#include <QString>
#include <QStringList>

// The first ten warnings, one a line, then "and N more." when there are more: a file of a hundred
// thousand unreadable lines still makes a message that fits on the screen. Empty for none.
QString FirstWarnings(const QStringList& warnings);
