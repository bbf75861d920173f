#pragma once

#include "core/Tenths.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstdint>

// The executable's path with its extension replaced by ".txt" (appended when it has none).
QString ReportPath(const QString& executablePath);

// 1 + 2 + ... + R for the total time rounded to whole tenths R; 0 when R is 0 or less.
std::int64_t BenchNo(Tenths totalTime);

// printf's "%<width>.<decimals>f" with the locale's decimal separator.
QString FixedText(double value, int width, int decimals, const QLocale& locale);

// Bytes of a volume in whole MB, halves to the even neighbour.
std::int64_t VolumeMB(double bytes);
// Bytes of memory in MB truncated, plus 1 in every case.
std::int64_t MemoryMB(std::int64_t bytes);

// The locale's short date, then its long time without the zone; the time is left out at midnight to the second.
QString DateTimeText(const QDateTime& now, const QLocale& locale);
// A date-time format without its time-zone fields ("t").
QString WithoutTimeZone(const QString& format);

// The Stepping row's suffixes after the signature.
QString ProcessorTypeSuffix(int processorType);
QString ProcessorCountSuffix(int processorCount);
