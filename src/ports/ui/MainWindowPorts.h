#pragma once

#include "ports/ui/Controls.h"
#include "ports/ui/MessageBoxes.h"
#include "ports/ui/WindowFrame.h"

// The main window as the logic drives it: its controls, the window as a whole, and its message boxes.
struct MainWindowPorts {
    Controls& controls;
    WindowFrame& frame;
    MessageBoxes& boxes;
};
