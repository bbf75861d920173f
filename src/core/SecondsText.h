#pragma once

#include "core/Tenths.h"

#include <QString>

// A time as a result label shows it: "%5.1f" seconds with the user's decimal separator, then "sec".
QString SecondsText(Tenths time);
