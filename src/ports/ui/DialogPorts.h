#pragma once

#include "ports/ui/AboutBox.h"
#include "ports/ui/ResultsWindow.h"
#include "ports/ui/SettingsDialogView.h"

// The windows the main window's commands open.
struct DialogPorts {
    SettingsDialogView& settings;
    AboutBox& about;
    ResultsWindow& results;
};
