#pragma once

#include "core/ProgramPorts.h"
#include "gui/PaintSurface.h"
#include "gui/QtAboutBox.h"
#include "gui/QtMainWindow.h"
#include "gui/QtMemoBox.h"
#include "gui/QtSettingsDialog.h"
#include "gui/QtStageWindow.h"
#include "linux/LinuxConditions.h"
#include "linux/LinuxCpuFacts.h"
#include "linux/LinuxFileStorage.h"
#include "linux/LinuxProcessorFacts.h"
#include "linux/LinuxProcessorSet.h"
#include "linux/LinuxReportFile.h"
#include "linux/LinuxSystemFacts.h"
#include "linux/LinuxUserFacts.h"
#include "linux/StdCopyThreads.h"

// The Qt/Linux pieces that every program built around the main window sets up alike: the machine's
// facts, the work files' storage, the report file, the dialogs and the drawing stage with its surfaces.
struct WindowBackend {
    WindowBackend(QtMainWindow& window, Clock& clock)
        : cpu(processor, clock),
          settingsDialog(&window),
          about(&window, system),
          stage(window),
          canvas(dynamic_cast<PaintSurface&>(*window.Widget(Control::DrawingSurface))),
          memo(window) {}

    // Everything the main window's logic reaches, with the pieces each program chooses for itself.
    ProgramPorts Ports(MainWindowPorts window, ResultsWindow& results, Clock& clock, WorkerThreads& threads,
                       WorkLocationPorts location, Desktop& desktop, RunStore& store) {
        return {
            .window = window,
            .dialogs = {.settings = settingsDialog, .about = about, .results = results},
            .drawing = {.stage = stage, .canvas = canvas, .memo = memo},
            .clock = clock,
            .threads = threads,
            .copies = copies,
            .machine = {.cpu = cpu,
                        .processor = processor,
                        .system = system,
                        .user = user,
                        .processors = processors,
                        .conditions = conditions},
            .location = location,
            .desktop = desktop,
            .reportFile = reportFile,
            .store = store,
        };
    }

    LinuxProcessorFacts processor;
    LinuxCpuFacts cpu;
    LinuxSystemFacts system;  // built after the window: it takes the screen and memory of this moment
    LinuxReportFile reportFile;
    LinuxFileStorage storage;
    LinuxConditions conditions;
    QtSettingsDialog settingsDialog;
    QtAboutBox about;
    LinuxUserFacts user;
    QtStageWindow stage;
    PaintSurface& canvas;
    QtMemoBox memo;
    StdCopyThreads copies;
    LinuxProcessorSet processors;
};
