#pragma once

#include "core/cpu/CopyTimings.h"

#include <QString>
#include <QStringList>

// Copies whose work began more than this share of the timed part apart did not all run at once.
inline constexpr double LateStartShare = 0.02;
// A copy that held a processor for less than this share of its running time was kept waiting by others.
inline constexpr double LeastRunningShare = 0.90;

// The rounds' ratios may spread this share of their median before the figure is called unsteady.
inline constexpr double RatioSpreadShare = 0.05;

// Why the copies' figure cannot be trusted as a measure of all processors at once; empty when it can.
QString CopiesWarning(const CopyTimings& timings);

// Why the rounds' ratios, from `low` to `high` around `median`, make the figure unsteady; empty when they do not.
QString RatioSpreadWarning(double low, double high, double median);

// The one text a test keeps of its warnings: each distinct one once, in the order they came, as sentences
// one after another.
QString JoinedWarnings(QStringList warnings);
// The warnings of such a text, each a sentence of its own.
QStringList WarningsIn(const QString& text);
