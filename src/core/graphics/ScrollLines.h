#pragma once

#include <QString>

// The scroll test's work: five phases at these font sizes, each of 100 passes of the five lines.
namespace ScrollLines {

inline constexpr int PhaseSizes[] = {20, 24, 26, 36, 48};
inline constexpr int PassesPerPhase = 100;

inline const QString Lines[] = {
    QStringLiteral("1234567890"),
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
    QStringLiteral("!\"#$%&()=~|\\[]@`*:+;_?></"),
    QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
    QStringLiteral("あおいかわのほとりでねむるねこ"),
};

}  // namespace ScrollLines
