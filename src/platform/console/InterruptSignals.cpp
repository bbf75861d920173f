#include "platform/console/InterruptSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t received = 0;

void Note(int signal) { received = signal; }

}  // namespace

namespace InterruptSignals {

void Install() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    // Restarted calls keep a file transfer from failing with EINTR; the reset lets a second signal end a
    // program that does not stop soon enough.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int Received() { return received; }

}  // namespace InterruptSignals
