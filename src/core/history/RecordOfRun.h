#pragma once

#include "core/RunState.h"
#include "core/history/RunRecord.h"
#include "ports/files/WorkLocationPorts.h"
#include "ports/machine/MachinePorts.h"

#include <QDateTime>

// The machine's facts through the report's own probes: processor signature, operating system, display
// and processor count, memory, screen, and the work location set in the settings with its volume.
// `clockMHz` is the clock rate already measured (the probes do not measure it again).
MachineFacts GatherMachineFacts(MachinePorts facts, WorkLocationPorts location, double clockMHz);

// The run just ended as a history record: every test whose routine finished (TestTime::Finished), with
// its tenths, its precise seconds and its rate from the same work counts the report uses (TestCatalog).
// `complete` is whether the run ended without being stopped.
RunRecord RecordOfRun(const RunState& store, const MachineFacts& machine, const QDateTime& date, bool complete,
                      const QString& yourName, const QString& pcName);

// The two together, as the program appends after a run: names from the settings, date from the system.
RunRecord RecordOfRun(MachinePorts machine, WorkLocationPorts location, const RunState& store, double clockMHz,
                      bool complete);

// Whether at least one test finished, so that the run belongs in the history.
bool AnyTestFinished(const RunState& store);
