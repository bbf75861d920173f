/*
 * Builds the fakes and gathers them into the groups of ports that the program's classes take. Many
 * of the fakes share one event log, so their lines form a single sequence in the order of the
 * calls. A test adjusts the members, passes on a group or the whole set, and afterwards reads the
 * log and the state of the fakes.
 */
#pragma once

#include "core/ProgramPorts.h"
#include "fake/EventLog.h"
#include "fake/FakeAboutBox.h"
#include "fake/FakeBoxes.h"
#include "fake/FakeCanvas.h"
#include "fake/FakeClock.h"
#include "fake/FakeConditions.h"
#include "fake/FakeControls.h"
#include "fake/FakeCopyThreads.h"
#include "fake/FakeCpu.h"
#include "fake/FakeDesktop.h"
#include "fake/FakeDrives.h"
#include "fake/FakeFileStorage.h"
#include "fake/FakeFrame.h"
#include "fake/FakeMemo.h"
#include "fake/FakeProcessor.h"
#include "fake/FakeProcessorSet.h"
#include "fake/FakeReportFile.h"
#include "fake/FakeResultsWindow.h"
#include "fake/FakeRunStore.h"
#include "fake/FakeSettings.h"
#include "fake/FakeSettingsDialog.h"
#include "fake/FakeStage.h"
#include "fake/FakeSystem.h"
#include "fake/FakeThreads.h"
#include "fake/FakeUserFacts.h"
#include "fake/FakeWorkFileSystem.h"

// A whole platform without a display: records what would have been shown, in one log.
struct FakePlatform {
    // Must stay the first member: members are built in order of declaration, and the fakes below
    // are given this log in their initialisers.
    EventLog log;
    FakeControls controls{log};
    FakeClock clock{log};
    // Needs the clock built before it, and the frame needs these threads, because its message
    // processing delivers their finished work.
    FakeThreads threads{log, clock};
    FakeFrame frame{log, threads};
    FakeBoxes boxes{log};
    FakeCpu cpu{log};
    FakeSettings settings;
    FakeDrives drives;
    FakeDesktop desktop{log};
    FakeWorkFileSystem files{log, clock};
    FakeFileStorage storage{log};
    FakeProcessor processor;
    FakeSystem system;
    FakeConditions conditions;
    FakeReportFile reportFile{log};
    FakeStage stage{log};
    FakeCanvas canvas{log};
    FakeMemo memo{log};
    FakeSettingsDialog settingsDialog{log};
    FakeAboutBox about{log};
    FakeUserFacts user;
    FakeCopyThreads copies{log};
    FakeProcessorSet processors;
    FakeRunStore store{log};
    FakeResultsWindow results{log};
    // The groups of ports as the classes take them, and all of them for the main window's logic.
    MainWindowPorts window{.controls = controls, .frame = frame, .boxes = boxes};
    // The groups refer to the members above rather than owning ports, so they are usable only
    // while this object exists.
    WorkLocationPorts location{.settings = settings, .drives = drives, .files = files, .storage = storage};
    MachinePorts machine{.cpu = cpu,
                         .processor = processor,
                         .system = system,
                         .user = user,
                         .processors = processors,
                         .conditions = conditions};
    DrawingPorts drawing{.stage = stage, .canvas = canvas, .memo = memo};
    // Stays below the groups because Ports() reads drawing, machine and location, which must be
    // initialised by then.
    ProgramPorts ports = Ports(window, store, results);

    // The fake's ports with the main window, the store or the Results window of a test's own.
    ProgramPorts Ports(MainWindowPorts mainWindow, RunStore& runs, ResultsWindow& resultsWindow) {
        // Only the three arguments vary. The store and Results window passed in must outlive the
        // returned ports.
        return {
            .window = mainWindow,
            .dialogs = {.settings = settingsDialog, .about = about, .results = resultsWindow},
            .drawing = drawing,
            .clock = clock,
            .threads = threads,
            .copies = copies,
            .machine = machine,
            .location = location,
            .desktop = desktop,
            .reportFile = reportFile,
            .store = runs,
        };
    }
};
