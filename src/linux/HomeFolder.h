#pragma once

#include <QString>

// cron and env -i start programs without HOME, and the toolkit then takes "/" as home: the work
// location and the history would land in the root folder. Sets HOME from the password database when
// it is unset or empty; call before any thread starts. False when there is no home to be found.
bool EnsureHome();

// Why the program does not run without a home folder, for standard error.
QString NoHomeText();
