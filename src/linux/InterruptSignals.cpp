#include "linux/InterruptSignals.h"

#include "linux/LiveWorkFiles.h"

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

void Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&action.sa_mask, signal);
    // Restarted calls keep a file transfer from failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int Received() { return received; }

}  // namespace InterruptSignals
