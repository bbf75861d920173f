/*
 * Tests for an X server by opening a connection and closing it again.
 */
#include "linux/DisplayConnection.h"

#include <xcb/xcb.h>

#include <cstdlib>

bool DisplayReachable() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    // xcb_connect does not return null; a failed connection must be released too.
    xcb_disconnect(connection);
    return reached;
}
