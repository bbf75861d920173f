#include "core/stats/Verdict.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr int MostDecimals = 6;

QString Tr(const VerdictParties& parties, const char* text) {
    return parties.translated ? QCoreApplication::translate("Verdict", text) : QString::fromUtf8(text);
}

QString Figure(double value, CompareBy by, const QString& unit) {
    return QString::number(value, 'f', by == CompareBy::Seconds ? 3 : 1) + QLatin1Char(' ') +
           (by == CompareBy::Seconds ? QStringLiteral("s") : unit);
}

// The nearer bound of a difference in percent, with the digits it takes to read as beyond the threshold.
QString NearBound(double percent, double threshold) {
    for (int decimals = 1;; ++decimals) {
        QString text = QString::number(percent, 'f', decimals);
        if (text.toDouble() > threshold || decimals == MostDecimals) return text;
    }
}

// The difference and its interval in percent of the reference, both as distances in the verdict's direction.
QString DifferenceText(const MedianRatio& ratio, bool above, const char* text, const VerdictParties& parties) {
    const double sign = above ? 1 : -1;
    const double near = sign * ((above ? ratio.lower : ratio.upper) - 1) * 100;
    const double far = sign * ((above ? ratio.upper : ratio.lower) - 1) * 100;
    return Tr(parties, text)
        .arg(parties.series, QString::number(sign * (ratio.ratio - 1) * 100, 'f', 1), parties.reference,
             NearBound(near, ratio.noise * 100), QString::number(far, 'f', 1));
}

QString Percent(double fraction) { return QString::number(fraction * 100, 'g', 3); }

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

}  // namespace

Verdict VerdictOf(const SeriesCell& cell, bool referenceRan, CompareBy by) {
    if (!cell.ran || !referenceRan) return Verdict::NotRun;
    if (!cell.comparable) return Verdict::NotComparable;
    if (!cell.ratio) return Verdict::NotRun;
    switch (cell.ratio->difference) {
    case Difference::Higher: return by == CompareBy::Seconds ? Verdict::Slower : Verdict::Faster;
    case Difference::Lower: return by == CompareBy::Seconds ? Verdict::Faster : Verdict::Slower;
    case Difference::WithinNoise: return Verdict::WithinNoise;
    case Difference::MoreRunsNeeded: break;
    }
    return Verdict::MoreRunsNeeded;
}

QString VerdictWord(Verdict verdict) {
    switch (verdict) {
    case Verdict::Faster: return QStringLiteral("faster");
    case Verdict::Slower: return QStringLiteral("slower");
    case Verdict::WithinNoise: return QStringLiteral("within noise");
    case Verdict::MoreRunsNeeded: return QStringLiteral("more runs needed");
    case Verdict::NotComparable: return QStringLiteral("not comparable");
    case Verdict::NotRun: break;
    }
    return QStringLiteral("not run");
}

QString VerdictText(const SeriesCell& cell, const VerdictParties& parties, CompareBy by, const QString& unit) {
    if (!cell.ran) return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 did not run this test")).arg(parties.series);
    if (!parties.referenceRan)
        return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 did not run this test")).arg(parties.reference);
    if (!cell.comparable)
        return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "not comparable: test revision %1 vs %2"))
            .arg(parties.referenceRevision)
            .arg(cell.revision);
    if (!cell.ratio)
        return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 did not run this test")).arg(parties.reference);
    const MedianRatio& ratio = *cell.ratio;
    const bool seconds = by == CompareBy::Seconds;
    QString text;
    switch (ratio.difference) {
    case Difference::MoreRunsNeeded: return RunsNeeded(ratio, parties);
    case Difference::WithinNoise:
        return Tr(parties, QT_TRANSLATE_NOOP("Verdict", "within noise (±%1 %)")).arg(Percent(ratio.noise));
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
    return text + QStringLiteral(": ") +
           Tr(parties, QT_TRANSLATE_NOOP("Verdict", "%1 against %2"))
               .arg(Figure(ratio.median, by, unit), Figure(ratio.referenceMedian, by, unit));
}
