/*
 * Turns termination signals into steps of rising force. Note, the handler, records the first
 * signal for Received and sends the second through a pipe to the Watch thread, which may run
 * ordinary code that a handler must not. When that hand-over fails, or on a further signal, it
 * ends the process itself.
 */
#include "linux/InterruptSignals.h"

#include "linux/LiveWorkFiles.h"
#include "linux/TerminationSignals.h"

#include <unistd.h>
#include <csignal>
#include <cstring>
#include <thread>

namespace {

volatile std::sig_atomic_t received = 0;
volatile std::sig_atomic_t count = 0;
const char* acknowledgementText = nullptr;
int wakePipe[2] = {-1, -1};

// Only async-signal-safe calls: write(2) to standard error and to the watcher's pipe, unlink(2), _exit(2).
void Note(int signal) {
    count = count + 1;
    if (count == 1) {
        received = signal;
        if (acknowledgementText != nullptr) {
            const ssize_t ignored = ::write(STDERR_FILENO, acknowledgementText, std::strlen(acknowledgementText));
            static_cast<void>(ignored);
        }
        return;
    }
    const unsigned char number = static_cast<unsigned char>(signal);
    if (count == 2 && wakePipe[1] >= 0 && ::write(wakePipe[1], &number, 1) == 1) return;
    // The exit status follows the shell's convention: SIGINT, number 2, gives 130.
    LiveWorkFiles::RemoveAllNow();
    ::_exit(128 + signal);
}

void Watch(const std::function<void(int)>& atOnce) {
    unsigned char number = 0;
    // Reads again after an interrupted or failed read, so only a real byte starts the callback.
    while (::read(wakePipe[0], &number, 1) != 1) {}
    atOnce(number);
}

}  // namespace

namespace InterruptSignals {

void Install(const char* acknowledgement, std::function<void(int signal)> atOnce) {
    acknowledgementText = acknowledgement;
    // Pipe and thread come before the handler, so a signal arriving right after installation finds
    // them ready. Without a callback the pipe stays at -1, and the second signal ends the program.
    if (atOnce && ::pipe(wakePipe) == 0) std::thread(Watch, std::move(atOnce)).detach();
    InstallTerminationHandler(Note);
}

int Received() { return received; }

}  // namespace InterruptSignals
