#pragma once

#include <QIcon>

// The program's stopwatch icon, built into the program as a resource.
QIcon ProgramIcon();
