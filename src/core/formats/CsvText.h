#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One cell as written to a CSV file: its control characters but tabs and line breaks escaped (Printable), quoted
// when it holds a comma, a quote or a line break, and with a leading ' when it begins with =, +, -, @, a tab or a
// carriage return (so no spreadsheet runs it).
QString CsvCell(const QString& text);

// The records of CSV text (RFC 4180): quoted cells may hold commas, doubled quotes and line breaks;
// lines may end in CRLF or LF. The ' that CsvCell puts before a formula's first character is taken away.
QList<QStringList> CsvRows(const QString& text);

// One record's cells by the header's column names; a record shorter than the header lacks the rest.
QMap<QString, QString> CellsByColumn(const QStringList& header, const QStringList& row);
