#include "linux/InterruptSignals.h"

#include "linux/LiveWorkFiles.h"
#include "linux/TerminationSignals.h"

#include <csignal>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t received = 0;

// Only async-signal-safe calls: the second signal may come while a transfer never reaches a stop point.
void Note(int signal) {
    if (received != 0) {
        LiveWorkFiles::RemoveAllNow();
        ::_exit(128 + signal);
    }
    received = signal;
}

}  // namespace

namespace InterruptSignals {

void Install() { InstallTerminationHandler(Note); }

int Received() { return received; }

}  // namespace InterruptSignals
