#include "core/cpu/CopiesWarning.h"

QString CopiesWarning(const CopyTimings& timings) {
    const double span = static_cast<double>(timings.SpanNs());
    const double skew = static_cast<double>(timings.StartSkewNs());
    if (span > 0 && skew > LateStartShare * span)
        return QStringLiteral("A copy started %1 ms after the first: the copies did not all run at once.")
            .arg(skew / 1e6, 0, 'f', 1);
    const double share = timings.LeastCpuShare();
    if (share < LeastRunningShare)
        return QStringLiteral("A copy held a processor for only %1 % of its time: other programs took processors away.")
            .arg(share * 100, 0, 'f', 0);
    return {};
}
