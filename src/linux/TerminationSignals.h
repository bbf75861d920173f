#pragma once

// Installs one handler for SIGINT, SIGTERM and SIGHUP, each of them blocked while it runs. Interrupted
// calls restart, so that a file transfer does not fail with EINTR when the handler returns.
void InstallTerminationHandler(void (*handler)(int signal));
