/*
 * Drives a plan through its tests: Run repeats the window's tests and the all-core tests as
 * separate runs, and each run resets the state, tells the listeners, runs its chosen tests and
 * ends in FinishRun. Every step shares state_, above all its stopped flag, which the disk check,
 * an error or a stop request sets and which makes the remaining tests be skipped. A standard
 * exception from a test is turned into a failure text, so FinishRun still builds the record and
 * sends RunEnded.
 */
#include "core/engine/RunEngine.h"

#include "core/HandlerErrors.h"
#include "core/cpu/AllCoreRoutines.h"
#include "core/history/RecordOfRun.h"
#include "core/history/RunIdentity.h"

#include <QCoreApplication>
#include <QTime>

#include <exception>

void RunEngine::NoticeBoxes::Show(const QString& text, BoxIcon icon) {
    for (RunListener* listener : listeners_) listener->Notice(text, icon);
}

// The program's own routines are built inside the initialiser of suite_ and hold on to state_,
// random_ and notices_. Members are initialised in the order of their declaration, so those three
// and programTests_ must stay declared before suite_.
RunEngine::RunEngine(const EnginePorts& ports, const RoutinePorts& routines)
    : ports_(ports), suite_(programTests_.emplace(routines, state_, random_, notices_)) {
    state_.timedPartWatcher = &conditions_;
}

RunEngine::RunEngine(const EnginePorts& ports, RoutineSuite& suite) : ports_(ports), suite_(suite) {
    state_.timedPartWatcher = &conditions_;
}

bool RunEngine::Run(const RunPlan& plan) {
    bool complete = true;
    // With warmup 1 and repeat 2, run 0 is the warm-up and runs 1 and 2 count. One repetition may
    // make two runs, first the window's and then the all-core tests, and the second is left out
    // when the first did not end complete.
    for (int run = 0; run < plan.warmup + plan.repeat && complete; ++run) {
        const bool warmup = run < plan.warmup;
        if (Stopped(plan)) return false;
        bool anyInWindow = false;
        bool anyAllCores = false;
        for (const TestEntry& test : TestCatalog)
            (InWindow(test) ? anyInWindow : anyAllCores) |= plan.tests.Chosen(test.id);
        if (anyInWindow) complete = RunWindowTests(plan, warmup);
        if (complete && anyAllCores) complete = RunAllCores(plan, warmup);
    }
    return complete;
}

void RunEngine::ResetState() {
    state_.times.fill(TestTime{});
    state_.totalTime = 0;
    state_.stopped = false;
    state_.finishedWorkers = 0;
    state_.processorCount = 0;
    allCoreResults_.clear();
    random_.Seed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

// The plan's callback is latched into the state: once it has answered true, the run stays stopped
// until ResetState, even if the callback later answers false.
bool RunEngine::Stopped(const RunPlan& plan) {
    if (plan.stopRequested && plan.stopRequested()) state_.stopped = true;
    return state_.stopped;
}

bool RunEngine::RunWindowTests(const RunPlan& plan, bool warmup) {
    const RunStart start{RunKind::Window, warmup};
    running_ = true;
    kind_ = start.kind;
    tags_ = plan.tags;
    ResetState();
    Tell([&](RunListener& listener) { listener.RunStarting(start); });
    try {
        conditions_.Begin();
        const bool usable = LocationUsable(plan);
        Tell([&](RunListener& listener) { listener.RunStarted(start); });
        // Writing the memory data to a work location that just failed the check would only raise a
        // second, rawer error after the check's own message.
        if (usable) suite_.PrepareMemoryData();
        // This is called after a failed check too: the stopped flag makes each test be skipped,
        // while the end events and the removal of work files still follow.
        RunChosenWindowTests(plan);
        EndTests({start.kind, !state_.stopped, {}});
        suite_.RemoveWorkFiles();
    } catch (const std::exception& error) {
        state_.stopped = true;
        EndTests({start.kind, false, ErrorText(error)});
        RemoveWorkFilesAfterFailure();
    }
    return FinishRun(start, !state_.stopped);
}

// Nothing chosen stops the run with a message; so does a work location that the disk check refuses.
// Returns whether the work location may be used.
bool RunEngine::LocationUsable(const RunPlan& plan) {
    int chosen = 0;
    for (const TestEntry& test : WindowTests) chosen += plan.tests.Chosen(test.id) ? 1 : 0;
    if (chosen == 0) {
        state_.stopped = true;
        notices_.Show(QCoreApplication::translate("RunSequence", "計測指示がありません。計測を中止します。"),
                      BoxIcon::Error);
        // The run is stopped, but the work location itself was not refused, so the answer is still
        // true.
        return true;
    }
    // The disk check gives its answer through the stopped flag, so the flag is cleared first and
    // read afterwards.
    state_.stopped = false;
    suite_.DiskCheck();
    return !state_.stopped;
}

void RunEngine::RunChosenWindowTests(const RunPlan& plan) {
    bool diskDataPrepared = false;
    for (const TestEntry& test : WindowTests) {
        // Disk data is prepared at most once, when the loop reaches the first test that needs it,
        // whether or not that one is chosen. Tests earlier in the catalog therefore run before any
        // disk data is written.
        if (test.needsDiskData && !diskDataPrepared) {
            PrepareDiskData(plan);
            diskDataPrepared = true;
        }
        if (plan.tests.Chosen(test.id) && !Stopped(plan)) RunWindowTest(test);
    }
}

void RunEngine::PrepareDiskData(const RunPlan& plan) {
    bool needed = false;
    // The choice is asked for all disk tests, not only the one just reached, because a later one
    // may be the only one chosen.
    for (const TestEntry& test : WindowTests) needed |= test.needsDiskData && plan.tests.Chosen(test.id);
    if (!needed || Stopped(plan)) return;
    Tell([](RunListener& listener) { listener.TestStarting(nullptr); });
    suite_.PrepareDiskData(plan.tests.Chosen(TestId::DiskRead));
}

void RunEngine::RunWindowTest(const TestEntry& test) {
    if (test.pauseMs > 0) ports_.clock.SleepMs(test.pauseMs);
    Tell([&](RunListener& listener) { listener.TestStarting(&test); });
    // The CPU tests wait until this count is no longer 0, so a count left from an earlier test
    // would end their wait too soon.
    state_.finishedWorkers = 0;
    conditions_.BeforeTest();
    suite_.Run(test.id);
    conditions_.AfterTest(test.id);
    TestTime& time = state_.Time(test.id);
    time.finished = true;
    state_.totalTime += time.elapsed;
    Tell([&](RunListener& listener) { listener.TestFinished(test, state_); });
}

// Unlike a window run, this one has no check of the work location, no prepared data and no work
// files to remove.
bool RunEngine::RunAllCores(const RunPlan& plan, bool warmup) {
    const RunStart start{RunKind::AllCores, warmup};
    running_ = true;
    kind_ = start.kind;
    tags_ = plan.tags;
    ResetState();
    Tell([&](RunListener& listener) { listener.RunStarting(start); });
    Tell([&](RunListener& listener) { listener.RunStarted(start); });
    try {
        conditions_.Begin();
        RunAllCoreTests(plan);
        EndTests({start.kind, !state_.stopped, {}});
    } catch (const std::exception& error) {
        state_.stopped = true;
        EndTests({start.kind, false, ErrorText(error)});
    }
    return FinishRun(start, !state_.stopped);
}

// Their results go into the record as they are; the run state keeps their times and conditions.
void RunEngine::RunAllCoreTests(const RunPlan& plan) {
    const ProcessorCounts counts = ports_.machine.processors.Counts();
    for (const TestEntry& test : TestCatalog) {
        if (InWindow(test) || Stopped(plan) || !plan.tests.Chosen(test.id)) continue;
        Tell([&](RunListener& listener) { listener.TestStarting(&test); });
        conditions_.BeforeTest();
        TestResult result = suite_.RunAllCores(test, CopiesToRun(plan.copies, counts), counts);
        conditions_.AfterTest(test.id);
        TestTime& time = state_.Time(test.id);
        // Time and conditions cross over here: the run state takes the result's tenths, and the
        // result takes the othersCpu kept in the state. Both must happen before the result is
        // appended, since the list holds a copy.
        time.elapsed = result.tenths;
        result.othersCpu = time.othersCpu;
        state_.totalTime += time.elapsed;
        allCoreResults_.append(result);
        Tell([&](RunListener& listener) { listener.TestFinished(test, state_); });
    }
}

void RunEngine::EndTests(TestsEnd end) {
    Tell([&](RunListener& listener) { listener.TestsEnded(end, state_); });
}

void RunEngine::RemoveWorkFilesAfterFailure() noexcept {
    try {
        suite_.RemoveWorkFiles();
    } catch (const std::exception&) {
        // the first error is the one the user needs to see; removal is best effort here
    }
}

bool RunEngine::FinishRun(const RunStart& start, bool complete) {
    conditions_.End();
    // The record is built first, then marked complete or not, then stored, and RunEnded goes out
    // last so that listeners learn whether storing worked. running_ is already false by then, so a
    // listener asking Running() sees the run as over.
    RunEnd end{.kind = start.kind, .warmup = start.warmup, .complete = complete};
    end.clockMHz = ports_.machine.cpu.MeasureClockMHz();
    end.record = RecordSoFar(end.clockMHz);
    if (end.record) {
        end.record->complete = complete;
        if (!start.warmup && ports_.store != nullptr) Store(*end.record, end);
    }
    running_ = false;
    Tell([&](RunListener& listener) { listener.RunEnded(end, state_); });
    return complete;
}

std::optional<RunRecord> RunEngine::RecordSoFar(double clockMHz) const {
    // All-core tests do not set `finished` in the state, so for them the list of results decides
    // whether there is anything to record.
    const bool anyFinished = kind_ == RunKind::AllCores ? !allCoreResults_.isEmpty() : AnyTestFinished(state_);
    if (!anyFinished) return std::nullopt;
    RunRecord run = RecordOfRun(ports_.machine, ports_.location, state_, clockMHz, false);
    run.tests.append(allCoreResults_);
    run.tags = tags_;
    run.session = session_;
    return Identified(run, ports_.identity);
}

// The results stay where they are shown either way; the failure only says that the history missed this run.
// A run the store refused is set aside by it, and the notes say where.
void RunEngine::Store(const RunRecord& run, RunEnd& end) {
    // A failure to store is caught here and kept as text, so that FinishRun can still send
    // RunEnded.
    try {
        const AddedRuns added = ports_.store->Add({run});
        end.stored = added.refused.isEmpty();
        end.storeFailure = added.notes.join(QLatin1Char('\n'));
    } catch (const std::exception& error) {
        end.storeFailure =
            QCoreApplication::translate("HistoryAppend", "The results could not be added to the history %1:\n%2")
                .arg(ports_.store->Name(), ErrorText(error));
    }
}
