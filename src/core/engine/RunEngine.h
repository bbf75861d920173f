#pragma once

#include "core/ProgramRoutines.h"
#include "core/Random.h"
#include "core/RoutineSuite.h"
#include "core/RunState.h"
#include "core/conditions/ConditionsRecorder.h"
#include "core/engine/EnginePorts.h"
#include "core/engine/RoutinePorts.h"
#include "core/engine/RunListener.h"
#include "core/engine/RunPlan.h"

#include <QUuid>

#include <optional>
#include <vector>

// Runs the tests of a plan through their routines and tells its listeners what happens. It keeps the run's
// state, checks for a stop before every test, builds each run's record once (facts, conditions, identity)
// and adds it to the history; listeners only show what they are told.
class RunEngine {
public:
    RunEngine(const EnginePorts& ports, const RoutinePorts& routines);
    // With routines of the caller's own in place of the program's tests; they fill State().
    RunEngine(const EnginePorts& ports, RoutineSuite& suite);

    void AddListener(RunListener& listener) { listeners_.push_back(&listener); }

    // The warm-up runs, then the repetitions, until one does not end complete; returns whether all did.
    bool Run(const RunPlan& plan);
    // One run of the main window's tests, also when none is chosen (that run ends stopped).
    bool RunWindowTests(const RunPlan& plan, bool warmup = false);
    // One run of the chosen all-core tests.
    bool RunAllCores(const RunPlan& plan, bool warmup = false);

    // Ends the run in progress before its next test.
    void RequestStop() { state_.stopped = true; }
    bool Running() const { return running_; }
    RunState& State() { return state_; }
    Random& Randomness() { return random_; }
    // The run in progress as a record of the tests finished so far, for a program ending at once.
    std::optional<RunRecord> RecordSoFar(double clockMHz) const;

private:
    // The routines' messages, passed on to the listeners.
    class NoticeBoxes : public MessageBoxes {
    public:
        explicit NoticeBoxes(const std::vector<RunListener*>& listeners) : listeners_(listeners) {}
        void Show(const QString& text, BoxIcon icon) override;

    private:
        const std::vector<RunListener*>& listeners_;
    };

    template <typename Event>
    void Tell(Event&& event) {
        for (RunListener* listener : listeners_) event(*listener);
    }
    void ResetState();
    bool Stopped(const RunPlan& plan);
    bool LocationUsable(const RunPlan& plan);
    void RunChosenWindowTests(const RunPlan& plan);
    void PrepareDiskData(const RunPlan& plan);
    void RunWindowTest(const TestEntry& test);
    void RunAllCoreTests(const RunPlan& plan);
    void EndTests(TestsEnd end);
    void RemoveWorkFilesAfterFailure() noexcept;
    bool FinishRun(const RunStart& start, bool complete);
    RunRecord Record(double clockMHz, bool complete) const;
    void Store(const RunRecord& run, RunEnd& end);

    EnginePorts ports_;
    std::vector<RunListener*> listeners_;
    NoticeBoxes notices_{listeners_};
    RunState state_;
    Random random_;
    ConditionsRecorder conditions_{ports_.machine.conditions, ports_.clock, state_};
    std::optional<ProgramRoutines> programTests_;
    RoutineSuite& suite_;
    QList<TestResult> allCoreResults_;  // of the run in progress
    RunKind kind_ = RunKind::Window;
    RunTags tags_;  // of the runs in progress
    // One sitting: every run this engine makes, warm-ups and repeats alike, shares it.
    const QString session_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool running_ = false;
};
