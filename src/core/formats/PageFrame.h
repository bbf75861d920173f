#pragma once

#include "core/history/RunRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// The frame of this program's web pages: one file that needs nothing else, reads in light and dark colour
// schemes and in print, and carries its runs (PageRuns.h). Tables of class "sortable" sort by a column when
// its heading is pressed; without scripts they read as written.
QByteArray WebPage(const QString& title, const QString& body, const QList<RunRecord>& runs);

// Text as it stands in a page's text or attribute, its control characters escaped (Printable).
QString Escaped(const QString& text);
// "Written 2026-12-17 21:05 +00:00 by TAVORN Lite 1.20."
QString WrittenLine(const QDateTime& written);
// A number with the decimals given and its unit, in a cell that sorts by its value.
QString NumberCell(double value, int decimals, const QString& unit = QString(), const QString& cls = QString());
// The class of a series' colour in the charts and the swatch before its name.
QString SeriesClass(int series);
QString Swatch(int series);
