#pragma once

#include "ports/PlatformError.h"
#include "ports/ui/MessageBoxes.h"

#include <QString>

#include <cerrno>
#include <exception>
#include <new>

// The text an error shows the user; memory running out is said in the system's words.
inline QString ErrorText(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) return PlatformError::FromErrno(ENOMEM).Text();
    return QString::fromStdString(error.what());
}

// Runs one event handler. An error nobody catches ends the handler and its text is shown in an
// error box, as the toolkit does; it never reaches the event loop.
template <typename Handler>
void RunHandler(MessageBoxes& boxes, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        boxes.Show(ErrorText(error), BoxIcon::Error);
    }
}
