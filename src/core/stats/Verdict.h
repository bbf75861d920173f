#pragma once

#include "core/stats/SeriesComparison.h"

#include <QString>

// What a comparison of a series with the reference series says about one test.
enum class Verdict { Faster, Slower, WithinNoise, Inconclusive, MoreRunsNeeded, NotComparable, NotRun };

// By seconds a higher median is slower, by rate it is faster.
Verdict VerdictOf(const SeriesCell& cell, bool referenceRan, CompareBy by);
// The verdict's word in machine output: "faster", "slower", "within noise", "inconclusive", "more runs needed",
// "not comparable", "not run". Never translated.
QString VerdictWord(Verdict verdict);

// The series being compared and the reference series, as the texts name them.
struct VerdictParties {
    QString series;
    QString reference;
    int referenceRevision = 0;
    bool referenceRan = true;
    bool translated = true;  // false for a file, which is never translated
};

// The verdict in words, with direction and unit: "desk-b is 12.3 % slower than desk-a (95 % CI 9.8–14.9 %):
// 877.2 MB/s against 1000.0 MB/s", by seconds "desk-b takes 14.0 % more time than desk-a (...)", "within noise
// (±2 %): ratio 1.004 (95 % CI 0.991–1.015)", "inconclusive (±2 %): ratio ... ; differences under 16 % cannot be
// told apart with 5 and 5 runs; about 245 runs each would resolve ±2 %", "not comparable: test revision 1 vs 2"
// (the reference's first), "desk-a did not run this test"; then the busy runs left out and a side measured in
// one sitting (VerdictCaveats). The bounds carry as many digits as it takes to lie beyond the threshold as the
// verdict says they do.
// English, marked for translation: translated unless the parties are for a file.
QString VerdictText(const SeriesCell& cell, const VerdictParties& parties, CompareBy by, const QString& unit);

// The rules in a sentence, as every view that shows verdicts states them: "Noise threshold ±2 %: faster or slower
// when the whole 95 % interval of the ratio of the medians lies beyond it, within noise when it lies within it,
// else inconclusive; at least 5 runs of each; runs during which other programs used more than 0.25 CPU, or that
// started with a load above the processor count, are left out." Translated unless `translated` is false.
QString RulesText(const VerdictRules& rules, bool translated);

// What limits a verdict besides its interval, each in a sentence: busy runs left out, a side measured in a single
// sitting. Empty where nothing does.
QStringList VerdictCaveats(const SeriesCell& cell, const VerdictParties& parties);
