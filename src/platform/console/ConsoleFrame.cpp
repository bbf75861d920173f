/*
 * Adds a check for a pending signal to the window's message handling.
 */
#include "platform/console/ConsoleFrame.h"

#include "platform/console/InterruptSignals.h"

void ConsoleFrame::ProcessMessages() {
    window_.ProcessMessages();
    // The received signal is not cleared here, so onInterrupt runs again on each later call.
    if (InterruptSignals::Received() != 0 && onInterrupt) onInterrupt();
}
