#pragma once

#include "core/stats/SeriesComparison.h"

#include <QString>

// What a comparison of a series with the reference series says about one test.
enum class Verdict { Faster, Slower, WithinNoise, MoreRunsNeeded, NotComparable, NotRun };

// By seconds a higher median is slower, by rate it is faster.
Verdict VerdictOf(const SeriesCell& cell, bool referenceRan, CompareBy by);
// The verdict's word in machine output: "faster", "slower", "within noise", "more runs needed",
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
// (±2 %)", "not comparable: test revision 1 vs 2" (the reference's first), "desk-a did not run this test".
// The bounds carry as many digits as it takes to lie beyond the threshold as the verdict says they do.
// English, marked for translation: translated unless the parties are for a file.
QString VerdictText(const SeriesCell& cell, const VerdictParties& parties, CompareBy by, const QString& unit);
