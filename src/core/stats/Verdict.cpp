/*
 * Puts the outcome of a comparison into words, as a verdict value, a single word or a full
 * sentence. VerdictText joins the answer, chosen from the cell's state and its ratio's difference,
 * with the caveats about busy runs and single sittings. VerdictOf goes through the same checks in
 * the same order as the answer text, so a change to one has to be made in the other. The
 * comparison measure matters throughout: a higher ratio means faster for rates but slower for
 * seconds.
 */
#include "core/stats/Verdict.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Ends the search for digits in NearBound when a bound lies so close to the threshold that
// rounding keeps hiding the gap.
constexpr int MostDecimals = 6;

// The context must stay "Verdict", the one the QT_TRANSLATE_NOOP marks below use, or the lookup
// finds no translation. Untranslated parties get the source text itself.
QString Tr(const VerdictParties& parties, const char* text) {
    return parties.translated ? QCoreApplication::translate("Verdict", text) : QString::fromUtf8(text);
}

QString Figure(double value, CompareBy by, const QString& unit) {
    return QString::number(value, 'f', by == CompareBy::Seconds ? 3 : 1) + QLatin1Char(' ') +
           (by == CompareBy::Seconds ? QStringLiteral("s") : unit);
}

// The nearer bound of a difference in percent, with the digits it takes to read as beyond the threshold.
QString NearBound(double percent, double threshold) {
    // Adds decimals until the rounded text itself exceeds the threshold. With a threshold of 2, a
    // bound of 2.04 would read "2.0" with one decimal, which contradicts the verdict, so it
    // becomes "2.04".
    for (int decimals = 1;; ++decimals) {
        QString text = QString::number(percent, 'f', decimals);
        if (text.toDouble() > threshold || decimals == MostDecimals) return text;
    }
}

// The difference and its interval in percent of the reference, both as distances in the verdict's direction.
QString DifferenceText(const MedianRatio& ratio, bool above, const char* text, const VerdictParties& parties) {
    // The sign turns a drop into a positive distance, and the bound nearest to 1 comes first. For
    // a lower ratio of 0.9 with the interval 0.85 to 0.95, the text gives 10.0 % with the interval
    // 5.0 to 15.0.
    const double sign = above ? 1 : -1;
    const double near = sign * ((above ? ratio.lower : ratio.upper) - 1) * 100;
    const double far = sign * ((above ? ratio.upper : ratio.lower) - 1) * 100;
    // One arg call fills all five places in a single pass, so a "%1" inside a series name is not
    // taken for a placeholder.
    return Tr(parties, text)
        .arg(parties.series, QString::number(sign * (ratio.ratio - 1) * 100, 'f', 1), parties.reference,
             NearBound(near, ratio.noise * 100), QString::number(far, 'f', 1));
}

// Three significant digits without trailing zeros: 0.02 gives "2" and 0.025 gives "2.5".
QString Percent(double fraction) { return QString::number(fraction * 100, 'g', 3); }

// A difference in whole percent, or with one decimal under 10 %.
QString WholePercent(double fraction) {
    // 0.034 gives "3.4" and 0.126 gives "13".
    const double percent = fraction * 100;
    return QString::number(percent, 'f', percent < 10 ? 1 : 0);
}

QString RatioText(const MedianRatio& ratio, const VerdictParties& parties) {
    return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "ratio %1 (95 % CI %2–%3)"))
        .arg(QString::number(ratio.ratio, 'f', 3), QString::number(ratio.lower, 'f', 3),
             QString::number(ratio.upper, 'f', 3));
}

// What these runs could tell, and how many would tell the threshold.
QString ResolutionText(const MedianRatio& ratio, const VerdictParties& parties) {
    QString text = Tr(parties, QT_TRANSLATE_NOOP("Verdict",
                                                 "differences under %1 % cannot be told apart with %2 and "
                                                 "%3 runs"))
                       .arg(WholePercent(ratio.resolvable))
                       .arg(ratio.runs)
                       .arg(ratio.referenceRuns);
    // Advice on sittings takes precedence and returns at once: where it is given, more runs within
    // the same sittings would not shrink the interval. With both figures 0 the text ends after its
    // first part.
    if (ratio.sessionsToResolve > 0)
        return text + QStringLiteral("; ") +
               Tr(parties, QT_TRANSLATE_NOOP("Verdict", "about %1 sessions each would resolve ±%2 %"))
                   .arg(ratio.sessionsToResolve)
                   .arg(Percent(ratio.noise));
    if (ratio.runsToResolve > 0)
        text +=
            QStringLiteral("; ") + Tr(parties, QT_TRANSLATE_NOOP("Verdict", "about %1 runs each would resolve ±%2 %"))
                                       .arg(ratio.runsToResolve)
                                       .arg(Percent(ratio.noise));
    return text;
}

// Names just the sides that lack runs. The number is filled in before the name, so that a percent
// sign in a name cannot catch the number.
QString RunsNeeded(const MedianRatio& ratio, const VerdictParties& parties) {
    QStringList missing;
    if (ratio.runsNeeded > 0)
        missing << Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 more of %2")).arg(ratio.runsNeeded).arg(parties.series);
    if (ratio.referenceRunsNeeded > 0)
        missing << Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 more of %2"))
                       .arg(ratio.referenceRunsNeeded)
                       .arg(parties.reference);
    return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "more runs needed: %1")).arg(missing.join(QStringLiteral(", ")));
}

QString AnswerText(const SeriesCell& cell, const VerdictParties& parties, CompareBy by, const QString& unit) {
    // The order of these checks decides which reason is given: a missing run comes before a
    // differing revision, and the ratio is dereferenced only after all of them.
    if (!cell.ran) return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 did not run this test")).arg(parties.series);
    if (!parties.referenceRan)
        return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 did not run this test")).arg(parties.reference);
    // The reference's revision comes first: a reference at 3 and a series at 4 read "3 vs 4".
    if (!cell.comparable)
        return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "not comparable: test revision %1 vs %2"))
            .arg(parties.referenceRevision)
            .arg(cell.revision);
    if (!cell.ratio)
        return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 did not run this test")).arg(parties.reference);
    const MedianRatio& ratio = *cell.ratio;
    const bool seconds = by == CompareBy::Seconds;
    QString text;
    // Only Higher and Lower leave this switch with a text; the other cases return their full
    // answer, so the two medians at the end are added to real differences alone.
    switch (ratio.difference) {
    case Difference::MoreRunsNeeded: return RunsNeeded(ratio, parties);
    case Difference::NotFinite:
        return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "not comparable: the figures give no finite ratio"));
    case Difference::WithinNoise:
        return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "within noise (±%1 %): %2"))
            .arg(Percent(ratio.noise), RatioText(ratio, parties));
    case Difference::Inconclusive:
        return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "inconclusive (±%1 %): %2; %3"))
            .arg(Percent(ratio.noise), RatioText(ratio, parties), ResolutionText(ratio, parties));
    case Difference::Higher:
        text =
            DifferenceText(ratio, true,
                           seconds ? QT_TRANSLATE_NOOP("Verdict", "%1 takes %2 % more time than %3 (95 % CI %4–%5 %)")
                                   : QT_TRANSLATE_NOOP("Verdict", "%1 is %2 % faster than %3 (95 % CI %4–%5 %)"),
                           parties);
        break;
    case Difference::Lower:
        text =
            DifferenceText(ratio, false,
                           seconds ? QT_TRANSLATE_NOOP("Verdict", "%1 takes %2 % less time than %3 (95 % CI %4–%5 %)")
                                   : QT_TRANSLATE_NOOP("Verdict", "%1 is %2 % slower than %3 (95 % CI %4–%5 %)"),
                           parties);
        break;
    }
    // Closes with the two medians in the measure compared, seconds with three decimals and rates
    // with one decimal and their unit.
    return text + QStringLiteral(": ") +
           Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 against %2"))
               .arg(Figure(ratio.median, by, unit), Figure(ratio.referenceMedian, by, unit));
}

}  // namespace

Verdict VerdictOf(const SeriesCell& cell, bool referenceRan, CompareBy by) {
    if (!cell.ran || !referenceRan) return Verdict::NotRun;
    if (!cell.comparable) return Verdict::NotComparable;
    // Both sides ran but there is no ratio, as in the reference's own cell or where a side's runs
    // were all left out; this counts as not run.
    if (!cell.ratio) return Verdict::NotRun;
    // The ratio is the series over the reference, so a higher one means more time taken when
    // seconds are compared and more work done when rates are.
    switch (cell.ratio->difference) {
    case Difference::Higher: return by == CompareBy::Seconds ? Verdict::Slower : Verdict::Faster;
    case Difference::Lower: return by == CompareBy::Seconds ? Verdict::Faster : Verdict::Slower;
    case Difference::WithinNoise: return Verdict::WithinNoise;
    case Difference::Inconclusive: return Verdict::Inconclusive;
    case Difference::NotFinite: return Verdict::NotComparable;
    // Leaves the switch for the return below. With no default label, a compiler can warn when a
    // new Difference has no case here.
    case Difference::MoreRunsNeeded: break;
    }
    return Verdict::MoreRunsNeeded;
}

// These words are not translated, unlike the sentences built through Tr.
QString VerdictWord(Verdict verdict) {
    switch (verdict) {
    case Verdict::Faster: return QStringLiteral("faster");
    case Verdict::Slower: return QStringLiteral("slower");
    case Verdict::WithinNoise: return QStringLiteral("within noise");
    case Verdict::Inconclusive: return QStringLiteral("inconclusive");
    case Verdict::MoreRunsNeeded: return QStringLiteral("more runs needed");
    case Verdict::NotComparable: return QStringLiteral("not comparable");
    case Verdict::NotRun: break;
    }
    return QStringLiteral("not run");
}

QString RulesText(const VerdictRules& rules, bool translated) {
    // Only the translated flag is set, because none of the texts below names a series.
    VerdictParties parties;
    parties.translated = translated;
    QString text = Tr(parties, QT_TRANSLATE_NOOP("Verdict",
                                                 "Noise threshold ±%1 %: faster or slower when the whole 95 % "
                                                 "interval of the ratio of the medians lies beyond it, "
                                                 "within noise when it lies within it, else inconclusive; "
                                                 "at least %2 runs of each."))
                       .arg(Percent(rules.noise))
                       .arg(MedianRatio::RunsForVerdict);
    return text + QLatin1Char(' ') +
           (rules.includeBusy
                ? Tr(parties, QT_TRANSLATE_NOOP("Verdict", "Runs during which other programs were busy are kept."))
                : Tr(parties, QT_TRANSLATE_NOOP("Verdict",
                                                "Runs during which other programs used more than %1 CPU, "
                                                "or that started with a load above the processor count, "
                                                "are left out."))
                      .arg(QString::number(rules.maxBusy, 'g', 3)));
}

// Collects what limits the answer: first the busy runs left out on either side, then what a side
// measured in a single sitting leaves open.
QStringList VerdictCaveats(const SeriesCell& cell, const VerdictParties& parties) {
    QStringList caveats;
    QStringList busy;
    if (cell.busy > 0) busy << Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 of %2")).arg(cell.busy).arg(parties.series);
    if (cell.referenceBusy > 0)
        busy << Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 of %2")).arg(cell.referenceBusy).arg(parties.reference);
    if (!busy.isEmpty())
        caveats << Tr(parties, QT_TRANSLATE_NOOP("Verdict", "busy runs left out (other programs busy): %1"))
                       .arg(busy.join(QStringLiteral(", ")));
    const MedianRatio* ratio = cell.ratio ? &*cell.ratio : nullptr;
    // The caveats on sittings qualify an interval, so they are skipped where there is none. The
    // busy runs are still reported, as they can explain the lack: 6 runs with 2 busy leave 4,
    // fewer than RunsForVerdict.
    if (!ratio || ratio->difference == Difference::MoreRunsNeeded || ratio->difference == Difference::NotFinite)
        return caveats;
    const char* notRuledOut = QT_TRANSLATE_NOOP("Verdict",
                                                "a difference between two sessions of the same machine is "
                                                "not ruled out");
    // a side of one sitting is open to a sitting's offset unless its machine's history widened the interval
    const bool seriesOpen = ratio->sessions == 1 && ratio->earlierSessions == 0;
    const bool referenceOpen = ratio->referenceSessions == 1 && ratio->referenceEarlierSessions == 0;
    // Two open sides share one caveat without names; otherwise the one open side is named. A
    // series of one sitting without history against a reference of three sittings names the
    // series.
    if (seriesOpen && referenceOpen)
        caveats << Tr(parties, QT_TRANSLATE_NOOP("Verdict", "one session each: %1")).arg(Tr(parties, notRuledOut));
    else if (seriesOpen || referenceOpen)
        caveats << Tr(parties, QT_TRANSLATE_NOOP("Verdict", "one session of %1: %2"))
                       .arg(seriesOpen ? parties.series : parties.reference, Tr(parties, notRuledOut));
    const char* widened = QT_TRANSLATE_NOOP("Verdict",
                                            "one session of %1: the interval allows for the spread between %2 "
                                            "earlier sessions of its machine");
    // For one side this and the open caveat above exclude each other, since that one requires
    // earlierSessions to be 0. The two sides are reported separately and may both appear.
    if (ratio->earlierSessions > 0) caveats << Tr(parties, widened).arg(parties.series).arg(ratio->earlierSessions);
    if (ratio->referenceEarlierSessions > 0)
        caveats << Tr(parties, widened).arg(parties.reference).arg(ratio->referenceEarlierSessions);
    return caveats;
}

// The answer comes first and the caveats follow, parted by semicolons. They are added to answers
// without a verdict too, so a cell with no ratio still tells of its busy runs.
QString VerdictText(const SeriesCell& cell, const VerdictParties& parties, CompareBy by, const QString& unit) {
    const QString answer = AnswerText(cell, parties, by, unit);
    const QStringList caveats = VerdictCaveats(cell, parties);
    return caveats.isEmpty() ? answer : answer + QStringLiteral("; ") + caveats.join(QStringLiteral("; "));
}
