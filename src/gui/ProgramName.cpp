#include "gui/ProgramName.h"

#include <QGuiApplication>

// The application name, which X11 carries in the window class. Not the display name: Qt appends that to
// every window title that does not already end with it.
void NameTheProgram() { QGuiApplication::setApplicationName(QStringLiteral("TAVORN Lite")); }
