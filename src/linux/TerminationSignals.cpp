/*
 * Registers one handler for the termination signals through a single shared action.
 */
#include "linux/TerminationSignals.h"

#include <csignal>

void InstallTerminationHandler(void (*handler)(int signal)) {
    constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // The mask is complete before the first sigaction call installs it.
    for (int signal : Signals) sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (int signal : Signals) ::sigaction(signal, &action, nullptr);
}
