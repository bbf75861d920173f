#include "core/formats/CsvText.h"

#include "core/history/RecordText.h"

namespace {

const QChar Guard = QLatin1Char('\'');

// A spreadsheet takes a cell that begins so for a formula. Cells that begin with apostrophes before
// such a character get one more, so that taking one away on import is exact.
bool NeedsGuard(const QString& text) {
    static const QString FormulaStart = QStringLiteral("=+-@\t\r");
    qsizetype first = 0;
    while (first < text.size() && text[first] == Guard) ++first;
    return first < text.size() && FormulaStart.contains(text[first]);
}

QString Unguarded(const QString& cell) { return cell.startsWith(Guard) && NeedsGuard(cell) ? cell.mid(1) : cell; }

}  // namespace

// A tab, a carriage return and a line break are a cell's own text; every other control character is escaped.
QString CsvCell(const QString& text) {
    static const QString Special = QStringLiteral(",\"\r\n");
    const QString printable = Printable(text, u"\t\r\n");
    QString cell = NeedsGuard(printable) ? Guard + printable : printable;
    for (QChar c : cell)
        if (Special.contains(c))
            return QLatin1Char('"') + QString(cell).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                   QLatin1Char('"');
    return cell;
}

QList<QStringList> CsvRows(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != QLatin1Char('"'))
                cell += c;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                cell += text[++i];
            else
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row << Unguarded(cell);
            cell.clear();
        } else if (c == QLatin1Char('\n')) {
            row << Unguarded(cell);
            rows << row;
            row.clear();
            cell.clear();
        } else if (c != QLatin1Char('\r')) {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !row.isEmpty()) rows << (row << Unguarded(cell));
    return rows;
}

QMap<QString, QString> CellsByColumn(const QStringList& header, const QStringList& row) {
    QMap<QString, QString> cells;
    for (qsizetype i = 0; i < header.size() && i < row.size(); ++i) cells[header[i]] = row[i];
    return cells;
}
