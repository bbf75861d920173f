#pragma once

#include <QString>

// What the program gives its about box; the report quotes the version text too.
inline const QString AboutProductName = QStringLiteral("TAVORN Lite");
inline const QString AboutVersion = QStringLiteral("Version 1.20");
inline const QString AboutComment = QStringLiteral("Time Trial Bench Mark");
