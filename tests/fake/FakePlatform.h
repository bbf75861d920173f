#pragma once

#include "fake/EventLog.h"
#include "fake/FakeAboutBox.h"
#include "fake/FakeBoxes.h"
#include "fake/FakeCanvas.h"
#include "fake/FakeClock.h"
#include "fake/FakeControls.h"
#include "fake/FakeCpu.h"
#include "fake/FakeDesktop.h"
#include "fake/FakeDrives.h"
#include "fake/FakeFrame.h"
#include "fake/FakeHistoryFile.h"
#include "fake/FakeMemo.h"
#include "fake/FakeProcessor.h"
#include "fake/FakeReportFile.h"
#include "fake/FakeResultsWindow.h"
#include "fake/FakeSettings.h"
#include "fake/FakeSettingsDialog.h"
#include "fake/FakeStage.h"
#include "fake/FakeSystem.h"
#include "fake/FakeThreads.h"
#include "fake/FakeUserFacts.h"
#include "fake/FakeWorkFileSystem.h"
#include "ports/Platform.h"

// A whole platform without a display: records what would have been shown, in one log.
struct FakePlatform {
    EventLog log;
    FakeControls controls{log};
    FakeClock clock{log};
    FakeThreads threads{log, clock};
    FakeFrame frame{log, threads};
    FakeBoxes boxes{log};
    FakeCpu cpu{log};
    FakeSettings settings;
    FakeDrives drives;
    FakeDesktop desktop{log};
    FakeWorkFileSystem files{log, clock};
    FakeProcessor processor;
    FakeSystem system;
    FakeReportFile reportFile{log};
    FakeStage stage{log};
    FakeCanvas canvas{log};
    FakeMemo memo{log};
    FakeSettingsDialog settingsDialog{log};
    FakeAboutBox about{log};
    FakeUserFacts user;
    FakeHistoryFile history{log};
    FakeResultsWindow results{log};
    Platform platform{controls, frame, boxes, clock, threads, cpu, settings, drives, desktop, files,
                      processor, system, reportFile, settingsDialog, about, user, stage, canvas, memo,
                      history, results};
};
