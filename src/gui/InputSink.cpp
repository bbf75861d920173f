/*
 * Swallows user input for the whole application between Install and DrainAndRemove, using an
 * application-wide event filter.
 */
#include "gui/InputSink.h"

#include "gui/DisplayRoundTrip.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: return true;
    default: return false;
    }
}

}  // namespace

void InputSink::Install() {
    QCoreApplication::instance()->installEventFilter(this);
    installed_ = true;
}

// After the round trip every event the server sent before it is in this client's queue.
void InputSink::DrainAndRemove() {
    if (!installed_) return;
    // Cleared before events are processed, so a nested call returns at once.
    installed_ = false;
    WaitForDisplayServer();
    // Has to run while the filter is still installed: queued clicks and keys are dispatched into
    // it and dropped, whereas paint and timer events are handled normally.
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputSink::eventFilter(QObject*, QEvent* event) { return IsUserInput(event->type()); }
