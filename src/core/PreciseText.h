#pragma once

#include <QLocale>
#include <QString>

// A precise time as the result labels' hints show it: seconds with four decimals ("0.0462 s").
QString PreciseSecondsText(double seconds, const QLocale& locale);

// A rate to four significant digits, grouped, whole numbers from 1,000 up ("22,160", "50.00").
QString RateText(double rate, const QLocale& locale);

// A test's hint: "0.0462 s · 22,160 MByte/sec".
QString PreciseHint(double seconds, double rate, const QString& unit, const QLocale& locale);
