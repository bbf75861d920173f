#pragma once

// SIGTERM, SIGINT and SIGHUP: while a run has work files (LiveWorkFiles), they are removed and the
// program ends with status 128 + signal; otherwise the signal ends the program as it would anyway.
void InstallSignalCleanup();
