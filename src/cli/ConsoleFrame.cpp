/*
 * Lets the window handle its messages first, then calls onInterrupt if an interrupt is pending.
 */
#include "cli/ConsoleFrame.h"

void ConsoleFrame::ProcessMessages() {
    window_.ProcessMessages();
    if (interrupted_() && onInterrupt) onInterrupt();
}
