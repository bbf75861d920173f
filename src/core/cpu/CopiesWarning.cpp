/*
 * Turns the copies' timings and the rounds' ratios into English warning sentences, where an empty
 * string means nothing to report. The sentences are joined into one text that WarningsIn can split
 * again, so each must end with a full stop.
 */
#include "core/cpu/CopiesWarning.h"

#include <QRegularExpression>

QString CopiesWarning(const CopyTimings& timings) {
    const double span = static_cast<double>(timings.SpanNs());
    const double skew = static_cast<double>(timings.StartSkewNs());
    // With a span of 1000 ms, a skew above 20 ms warns; this check comes first, so a late start
    // hides a low processor share.
    if (span > 0 && skew > LateStartShare * span)
        return QStringLiteral("A copy started %1 ms after the first: the copies did not all run at once.")
            .arg(skew / 1e6, 0, 'f', 1);
    const double share = timings.LeastCpuShare();
    if (share < LeastRunningShare)
        return QStringLiteral("A copy held a processor for only %1 % of its time: other programs took processors away.")
            .arg(share * 100, 0, 'f', 0);
    return {};
}

QString RatioSpreadWarning(double low, double high, double median) {
    // Ratios from 0.97 to 1.03 around 1.00 spread 0.06, above 0.05, and warn.
    if (median <= 0 || high - low <= RatioSpreadShare * median) return {};
    return QStringLiteral(
               "The rounds' ratios ranged from %1 to %2, more than %3 % of their median: the machine was not "
               "steady.")
        .arg(low, 0, 'f', 2)
        .arg(high, 0, 'f', 2)
        .arg(RatioSpreadShare * 100, 0, 'f', 0);
}

QString JoinedWarnings(QStringList warnings) {
    warnings.removeAll(QString());
    warnings.removeDuplicates();
    return warnings.join(QLatin1Char(' '));
}

// Each warning ends with a full stop; a stop within one (a decimal point) has no space after it.
QStringList WarningsIn(const QString& text) {
    static const QRegularExpression end(QStringLiteral("(?<=\\.) +"));
    return text.split(end, Qt::SkipEmptyParts);
}
