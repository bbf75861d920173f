#pragma once

#include "core/stats/SeriesComparison.h"

// Two sets of runs compared test by test, whatever machines ran them: the candidate's median rate against the
// baseline's. Each test's cells are the baseline's (the reference) and the candidate's; a set of one sitting is
// widened by its machine's earlier sittings where `earlier` holds them.
QList<SeriesTest> CompareSets(const QList<RunRecord>& baseline, const QList<RunRecord>& candidate,
                              const VerdictRules& rules, const EarlierSittings& earlier = {});
// The two sets as the series of their runs one after the other (baseline + candidate), stopped runs included.
QList<RunSeries> SetsAsSeries(const QList<RunRecord>& baseline, const QList<RunRecord>& candidate);
