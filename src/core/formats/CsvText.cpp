#include "core/formats/CsvText.h"

QString CsvCell(const QString& text) {
    static const QString Special = QStringLiteral(",\"\r\n");
    for (QChar c : text)
        if (Special.contains(c))
            return QLatin1Char('"') + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

QList<QStringList> CsvRows(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != QLatin1Char('"')) cell += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) cell += text[++i];
            else quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << cell;
            cell.clear();
        } else if (c == QLatin1Char('\n')) {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
        } else if (c != QLatin1Char('\r')) {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty()) rows << (row << cell);
    return rows;
}

QMap<QString, QString> CellsByColumn(const QStringList& header, const QStringList& row) {
    QMap<QString, QString> cells;
    for (qsizetype i = 0; i < header.size() && i < row.size(); ++i) cells[header[i]] = row[i];
    return cells;
}
