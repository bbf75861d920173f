/*
 * Gathers references to the ports for drawing, files, machine facts and user interface in one
 * struct that is passed to the program's logic. It has no behaviour and owns nothing, so whoever
 * builds it must keep the bound objects alive for as long as it is used.
 */
#pragma once

#include "ports/drawing/Canvas.h"
#include "ports/drawing/MemoBox.h"
#include "ports/drawing/StageWindow.h"
#include "ports/files/Desktop.h"
#include "ports/files/Drives.h"
#include "ports/files/HistoryFile.h"
#include "ports/files/ReportFile.h"
#include "ports/files/SettingsStore.h"
#include "ports/files/WorkFileSystem.h"
#include "ports/machine/Clock.h"
#include "ports/machine/CpuFacts.h"
#include "ports/machine/ProcessorFacts.h"
#include "ports/machine/SystemFacts.h"
#include "ports/machine/UserFacts.h"
#include "ports/machine/WorkerThreads.h"
#include "ports/ui/AboutBox.h"
#include "ports/ui/Controls.h"
#include "ports/ui/MessageBoxes.h"
#include "ports/ui/ResultsWindow.h"
#include "ports/ui/SettingsDialogView.h"
#include "ports/ui/WindowFrame.h"

// Everything the program's logic reaches outside itself; the backend is chosen once, in main.
struct Platform {
    // There are no defaults: leaving out a reference does not compile. In a positional
    // initializer, a new member shifts those after it.
    Controls& controls;
    WindowFrame& frame;
    MessageBoxes& boxes;
    Clock& clock;
    WorkerThreads& threads;
    CpuFacts& cpu;
    SettingsStore& settings;
    Drives& drives;
    Desktop& desktop;
    WorkFileSystem& files;
    ProcessorFacts& processor;
    SystemFacts& system;
    ReportFile& reportFile;
    SettingsDialogView& settingsDialog;
    AboutBox& about;
    UserFacts& user;
    // The stage, canvas and memo are the same three ports that DrawingPorts groups for the drawing
    // tests.
    StageWindow& stage;
    Canvas& canvas;
    MemoBox& memo;
    HistoryFile& history;
    ResultsWindow& results;
};
