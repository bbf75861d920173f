/*
 * Holds the report's text and number rules as free functions that keep no state. The locale is
 * passed in, so one report uses the same separators and date format throughout.
 */
#include "core/report/ReportText.h"

#include "core/RoundHalfEven.h"

QString ReportPath(const QString& executablePath) {
    // Without a slash lastIndexOf gives -1, so the name starts at 0. In "/opt/a.b/prog" the dot at
    // 6 lies before the name at 9, and ".txt" is appended to the whole path.
    const qsizetype nameStart = executablePath.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = executablePath.lastIndexOf(QLatin1Char('.'));
    // a dot that starts the name marks a hidden file, not an extension
    const bool hasExtension = dot > nameStart;
    return (hasExtension ? executablePath.left(dot) : executablePath) + QStringLiteral(".txt");
}

std::int64_t BenchNo(Tenths totalTime) {
    const std::int64_t r = totalTime;
    // One of two neighbouring integers is even, so halving is exact: 120 tenths give 120 * 121 / 2
    // = 7260.
    return r <= 0 ? 0 : r * (r + 1) / 2;
}

QString FixedText(double value, int width, int decimals, const QLocale& locale) {
    // asprintf writes a plain dot whatever the locale, so there is one known character to replace.
    QString text = QString::asprintf("%*.*f", width, decimals, value);
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

std::int64_t VolumeMB(double bytes) { return RoundHalfEven(bytes / 1048576.0); }

std::int64_t MemoryMB(std::int64_t bytes) { return bytes / 1048576 + 1; }

QString DateTimeText(const QDateTime& now, const QLocale& locale) {
    QString date = locale.toString(now.date(), QLocale::ShortFormat);
    const QTime time = now.time();
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0) return date;
    return date + QLatin1Char(' ') + locale.toString(now, WithoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

// Quoted text is kept as it stands; the zone goes with the blank that parts it from the rest.
QString WithoutTimeZone(const QString& format) {
    QString kept;
    bool quoted = false;
    bool blankFollowsDroppedZone = false;
    for (const QChar c : format) {
        // A doubled quote flips the state twice and so leaves it unchanged.
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (quoted || c != QLatin1Char('t')) {
            if (blankFollowsDroppedZone && c.isSpace()) continue;
            blankFollowsDroppedZone = false;
            kept += c;
            continue;
        }
        while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
        // Only a zone at the very start takes the blank after it: "t HH:mm" becomes "HH:mm", while
        // "HH:mm t" loses the blank before the zone.
        blankFollowsDroppedZone = kept.isEmpty();
    }
    return kept;
}

QString ProcessorTypeSuffix(int processorType) {
    switch (processorType) {
    case 0: return QStringLiteral(" (Original OEM Processor)");
    case 1: return QStringLiteral(" (OverDrive(r) Processor)");
    default: return QString();
    }
}

QString ProcessorCountSuffix(int processorCount) {
    if (processorCount > 4) return QStringLiteral(" _ Multi Processors");
    switch (processorCount) {
    case 2: return QStringLiteral(" _ Dual Processor");
    case 3: return QStringLiteral(" _ Three Processor");
    case 4: return QStringLiteral(" _ Four Processor");
    default: return QString();
    }
}
