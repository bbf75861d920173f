/*
 * Bundles one reference per outside service, so that program logic can be handed a single object
 * and call the interfaces without knowing what implements them. The struct owns nothing: the
 * objects behind the references must outlive it and each copy of it.
 */
#pragma once

#include "platform/AboutBox.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/CpuFacts.h"
#include "platform/Desktop.h"
#include "platform/Drives.h"
#include "platform/HistoryFile.h"
#include "platform/MachineRegistry.h"
#include "platform/MemoBox.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessorFacts.h"
#include "platform/ReportFile.h"
#include "platform/ResultsWindow.h"
#include "platform/SettingsDialogView.h"
#include "platform/SettingsStore.h"
#include "platform/StageWindow.h"
#include "platform/SystemFacts.h"
#include "platform/UserFacts.h"
#include "platform/WindowFrame.h"
#include "platform/WorkFileSystem.h"
#include "platform/WorkerThreads.h"

// Everything the program's logic reaches outside itself; the backend is chosen once, in main.
struct Platform {
    // Reference members have to be bound when the struct is created and cannot be switched later.
    // It is an aggregate, so a positional initializer must follow this exact order.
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
    MachineRegistry& registry;
    ReportFile& reportFile;
    SettingsDialogView& settingsDialog;
    AboutBox& about;
    UserFacts& user;
    StageWindow& stage;
    Canvas& canvas;
    MemoBox& memo;
    HistoryFile& history;
    ResultsWindow& results;
};
