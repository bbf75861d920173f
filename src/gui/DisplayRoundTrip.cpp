#include "gui/DisplayRoundTrip.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>

// A request with a reply flushes the output queue, and the X server answers only after it has carried out
// everything sent before it on this connection, the window's image transfers included.
void WaitForDisplayServer() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) return;
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}
