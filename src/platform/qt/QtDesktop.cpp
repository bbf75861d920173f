/*
 * Answers both desktop questions through Qt; the application object must exist before either is
 * called.
 */
#include "platform/qt/QtDesktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

QString QtDesktop::ExecutablePath() const { return QCoreApplication::applicationFilePath(); }

bool QtDesktop::OpenFile(const QString& localPath) { return QDesktopServices::openUrl(QUrl::fromLocalFile(localPath)); }
