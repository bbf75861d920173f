#pragma once

#include "ports/ui/Control.h"

#include <QString>

QString ControlName(Control control);
