#pragma once

// SIGINT and SIGTERM turned into a request the run sees at its next stop point. A second signal of the
// same kind ends the program at once, as without the handler.
namespace InterruptSignals {

void Install();
// The signal that arrived (SIGINT or SIGTERM); 0 while none has.
int Received();

}  // namespace InterruptSignals
