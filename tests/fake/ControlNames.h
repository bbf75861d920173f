#pragma once

#include "platform/Control.h"

#include <QString>

QString ControlName(Control control);
