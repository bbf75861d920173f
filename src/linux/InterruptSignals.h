#pragma once

#include <functional>

// SIGINT, SIGTERM and SIGHUP turned into a request the run sees at its next stop point; the first one is
// acknowledged on standard error at once. A second signal hands over to `atOnce`, on a thread of its own
// (the main thread may be inside a transfer that never reaches a stop point), which is expected to end the
// program; a third, or a second without `atOnce`, ends it in the handler after removing the work files.
namespace InterruptSignals {

// `acknowledgement` (may be null) is written to standard error when the first signal arrives; it must
// outlive the program's run.
void Install(const char* acknowledgement, std::function<void(int signal)> atOnce);
// The signal that arrived first; 0 while none has.
int Received();

}  // namespace InterruptSignals
