/*
 * Samples the machine through source_ around a run and writes what it learns to store_.conditions
 * and to the tests' othersCpu. Begin clears the record and keeps the start sample that End later
 * subtracts. In between, BeforeTest and AfterTest enclose one test, whose routine may report timed
 * parts through the two watcher methods. AddOthers sums those parts, and AfterTest turns the sums
 * into a figure in CPUs.
 */
#include "core/conditions/ConditionsRecorder.h"

#include <algorithm>

namespace {

constexpr double NsPerSecond = 1e9;

// The increase of a counter over the run; unknown where either reading is.
std::int64_t Increase(std::int64_t before, std::int64_t after) { return before < 0 || after < 0 ? -1 : after - before; }

// One fact shared by every processor, or empty where they differ or none tells.
QString Common(const std::vector<CpuPolicy>& policies, QString CpuPolicy::*fact) {
    if (policies.empty()) return QString();
    for (const CpuPolicy& policy : policies)
        if (policy.*fact != policies.front().*fact) return QString();
    return policies.front().*fact;
}

// A list in which no processor tells anything is unknown as a whole.
QStringList KnownOrNone(const QStringList& facts) {
    for (const QString& fact : facts)
        if (!fact.isEmpty()) return facts;
    return {};
}

}  // namespace

void ConditionsRecorder::Begin() {
    RunConditions& conditions = store_.conditions;
    // Clears every field, also those not filled here such as fileSystem, so whatever sets them
    // must do so after Begin.
    conditions = RunConditions{};
    conditions.kernel = source_.KernelRelease();
    conditions.virtualMachine = source_.VirtualMachine();
    conditions.container = source_.Container();
    const std::vector<CpuPolicy> policies = source_.Policies();
    // Empty facts are appended too, so that an index in either list stays the processor's index.
    for (const CpuPolicy& policy : policies) {
        conditions.governors << policy.governor;
        conditions.energyPreferences << policy.energyPreference;
    }
    conditions.governors = KnownOrNone(conditions.governors);
    conditions.energyPreferences = KnownOrNone(conditions.energyPreferences);
    conditions.frequencyDriver = Common(policies, &CpuPolicy::driver);
    conditions.boost = source_.Boost();
    conditions.loadAverage = source_.LoadAverage();
    conditions.power = source_.PowerSource();
    start_ = source_.Sample();
    Take(start_);
}

void ConditionsRecorder::Take(const ConditionsSample& sample) {
    RunConditions& conditions = store_.conditions;
    for (std::int64_t kHz : sample.currentKHz) {
        // The minimum starts at -1 for unknown, and a plain min would keep that, so the first
        // reading replaces it. The maximum needs no such case.
        conditions.minKHz = conditions.minKHz < 0 ? kHz : std::min(conditions.minKHz, kHz);
        conditions.maxKHz = std::max(conditions.maxKHz, kHz);
    }
}

void ConditionsRecorder::BeforeTest() {
    beforeTest_ = source_.Sample();
    beforeTestNs_ = clock_.NowNs();
    Take(beforeTest_);
    parts_ = 0;
    othersKnown_ = true;
    othersSeconds_ = wallSeconds_ = 0;
}

// Overwrites the previous start, so a test's timed parts must follow one another and not overlap.
void ConditionsRecorder::TimedPartStarts() { partStart_ = source_.Sample(); }

void ConditionsRecorder::TimedPartEnded(std::int64_t ns) {
    const ConditionsSample after = source_.Sample();
    Take(after);
    ++parts_;
    AddOthers(partStart_, after, static_cast<double>(ns) / NsPerSecond);
}

void ConditionsRecorder::AddOthers(const ConditionsSample& before, const ConditionsSample& after, double wallSeconds) {
    if (before.busySeconds < 0 || after.busySeconds < 0 || before.ownSeconds < 0 || after.ownSeconds < 0)
        othersKnown_ = false;
    // Busy time less this process's own: busy up by 3.0 s and own by 2.5 s leaves 0.5 s to others.
    // An unknown reading spoils the sum, but othersKnown_ then keeps it from being used.
    othersSeconds_ += (after.busySeconds - before.busySeconds) - (after.ownSeconds - before.ownSeconds);
    wallSeconds_ += wallSeconds;
    timeResolution_ = after.timeResolution;
    processors_ = after.processors;
}

void ConditionsRecorder::AfterTest(TestId test) {
    const ConditionsSample after = source_.Sample();
    Take(after);
    // A routine that reported no timed part is measured whole, from BeforeTest to here. It counts
    // as one part, as the threshold below scales with parts_ and would otherwise be 0.
    if (parts_ == 0) {
        parts_ = 1;
        AddOthers(beforeTest_, after, static_cast<double>(clock_.NowNs() - beforeTestNs_) / NsPerSecond);
    }
    TestTime& time = store_.Time(test);
    if (!othersKnown_ || wallSeconds_ <= 0) return;
    // the two counters are read a moment apart and each may be off by a count: less than that is none
    if (othersSeconds_ <= 2 * timeResolution_ * parts_) {
        time.othersCpu = 0;
        return;
    }
    // For example, 0.5 s used by others over 2 s of measured time is 0.25 CPUs. The result is
    // capped at the processor count where that is known.
    const double cpus = othersSeconds_ / wallSeconds_;
    time.othersCpu = processors_ > 0 ? std::min(cpus, double(processors_)) : cpus;
}

void ConditionsRecorder::End() {
    const ConditionsSample end = source_.Sample();
    Take(end);
    store_.conditions.throttleEvents = Increase(start_.throttleEvents, end.throttleEvents);
    store_.conditions.swapPages = Increase(start_.swapPages, end.swapPages);
}
