#pragma once

#include "platform/MessageBoxes.h"

#include <QString>

#include <exception>

// Runs one event handler. An error nobody catches ends the handler and its text is shown in an
// error box, as the toolkit does; it never reaches the event loop.
template <typename Handler>
void RunHandler(MessageBoxes& boxes, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        boxes.Show(QString::fromStdString(error.what()), BoxIcon::Error);
    }
}
