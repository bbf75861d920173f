#include "linux/SignalCleanup.h"

#include "linux/LiveWorkFiles.h"

#include <csignal>
#include <unistd.h>

namespace {

// Only async-signal-safe calls: the run may be inside a timed loop that never returns to the event loop.
void RemoveWorkFilesAndEnd(int signal) {
    if (LiveWorkFiles::RemoveAllNow()) ::_exit(128 + signal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);  // delivered with the default action once this handler returns
}

}  // namespace

void InstallSignalCleanup() {
    struct sigaction action {};
    action.sa_handler = RemoveWorkFilesAndEnd;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&action.sa_mask, signal);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}
