#pragma once

#include <QCoreApplication>
#include <QString>

// What the program gives its about box; the report quotes the version text too.
inline const QString AboutProductName = QStringLiteral("TAVORN Lite");
inline const QString AboutVersion = QStringLiteral("Version 1.20");
// The version text without its leading word: "Version 1.20" gives "1.20".
inline QString ProgramVersionNumber() { return AboutVersion.section(QLatin1Char(' '), 1); }
inline const QString AboutComment = QStringLiteral(QT_TRANSLATE_NOOP("QtAboutBox", "Time Trial Bench Mark"));
