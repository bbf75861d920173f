#pragma once

#include <QString>

// The drawing tests wait for their shapes with an X round trip, and stay-on-top needs X: the program
// runs on Qt's X11 platform, through XWayland on a Wayland session.
enum class DisplayPlatform {
    UserChoice,  // QT_QPA_PLATFORM was set: left as it is
    X11,         // an X display answered; Qt is asked for xcb
    NoXDisplay,  // no X display could be reached; nothing was changed
};

// Call before the application object exists.
DisplayPlatform RequestX11Platform();

// What the program says, in words, when no X display can be reached.
QString NoXDisplayText();
