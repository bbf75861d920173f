#include "linux/SignalCleanup.h"

#include "linux/LiveWorkFiles.h"
#include "linux/TerminationSignals.h"

#include <unistd.h>
#include <csignal>

namespace {

// Only async-signal-safe calls: the run may be inside a timed loop that never returns to the event loop.
void RemoveWorkFilesAndEnd(int signal) {
    if (LiveWorkFiles::RemoveAllNow()) ::_exit(128 + signal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);  // delivered with the default action once this handler returns
}

}  // namespace

// Restarting interrupted calls makes no difference here: the handler ends the program, or leaves the signal
// pending with its default action, which ends it before any call resumes.
void InstallSignalCleanup() { InstallTerminationHandler(RemoveWorkFilesAndEnd); }
