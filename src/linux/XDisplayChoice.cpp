/*
 * Chooses Qt's platform through the environment and words the message for an unreachable X
 * display. The request must come before the QGuiApplication is constructed, which is when Qt reads
 * the variable.
 */
#include "linux/XDisplayChoice.h"

#include "linux/DisplayConnection.h"

namespace {

const char* const PlatformVariable = "QT_QPA_PLATFORM";

}  // namespace

DisplayPlatform RequestX11Platform() {
    // A variable set to an empty text counts as the user's choice too, and the display is then not
    // tried.
    if (qEnvironmentVariableIsSet(PlatformVariable)) return DisplayPlatform::UserChoice;
    if (!DisplayReachable()) return DisplayPlatform::NoXDisplay;
    qputenv(PlatformVariable, "xcb");
    return DisplayPlatform::X11;
}

QString NoXDisplayText() {
    // An unset and an empty DISPLAY both read as "not set" in the message.
    const QString display = qEnvironmentVariable("DISPLAY");
    return QStringLiteral(
               "TAVORN Lite: no X display can be reached (DISPLAY=%1). The drawing tests wait for "
               "their shapes through X11 (XWayland on a Wayland session), so nothing is timed "
               "without it. Start the program in an X11 or XWayland session, or set "
               "QT_QPA_PLATFORM to choose Qt's platform yourself. Without a window, "
               "tavorn-lite-cli runs the other tests (man tavorn-lite-cli).")
        .arg(display.isEmpty() ? QStringLiteral("not set") : display);
}
