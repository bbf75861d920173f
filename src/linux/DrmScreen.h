#pragma once

#include "ports/machine/SystemFacts.h"

#include <QString>

// The screen as the kernel's display connectors tell it, without a display server: the first connected
// connector's preferred mode (the first line of its `modes`). The colour depth is not told there (0); no
// connected connector gives all zero.
ScreenFacts DrmScreen(const QString& drmFolder = QStringLiteral("/sys/class/drm"));
