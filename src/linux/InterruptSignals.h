#pragma once

// SIGINT, SIGTERM and SIGHUP turned into a request the run sees at its next stop point. A second signal
// ends the program at once, after removing the work files that exist at that moment.
namespace InterruptSignals {

void Install();
// The signal that arrived first; 0 while none has.
int Received();

}  // namespace InterruptSignals
