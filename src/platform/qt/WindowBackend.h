#pragma once

#include "platform/qt/LinuxCpuFacts.h"
#include "platform/qt/LinuxProcessorFacts.h"
#include "platform/qt/LinuxReportFile.h"
#include "platform/qt/LinuxSystemFacts.h"
#include "platform/qt/LinuxUserFacts.h"
#include "platform/qt/NoMachineRegistry.h"
#include "platform/qt/PaintSurface.h"
#include "platform/qt/QtAboutBox.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtMemoBox.h"
#include "platform/qt/QtSettingsDialog.h"
#include "platform/qt/QtStageWindow.h"

// The Qt/Linux pieces that every program built around the main window sets up alike: the machine's
// facts, the report file, the dialogs and the drawing stage with its surfaces.
struct WindowBackend {
    WindowBackend(QtMainWindow& window, Clock& clock)
        : cpu(processor, clock),
          settingsDialog(&window),
          about(&window),
          stage(window),
          canvas(dynamic_cast<PaintSurface&>(*window.Widget(Control::Paint))),
          memo(window) {}

    LinuxProcessorFacts processor;
    LinuxCpuFacts cpu;
    LinuxSystemFacts system;  // built after the window: it takes the screen and memory of this moment
    NoMachineRegistry registry;
    LinuxReportFile reportFile;
    QtSettingsDialog settingsDialog;
    QtAboutBox about;
    LinuxUserFacts user;
    QtStageWindow stage;
    PaintSurface& canvas;
    QtMemoBox memo;
};
