/*
 * Assembles a complete HTML page around a body that is already HTML, and supplies the small pieces
 * such bodies are built from. The style, the runs and the sorting script are all written into the
 * page itself. The pieces and the constants depend on each other: class names made here must have
 * rules in Style, and the data-v that NumberCell writes is what SortScript compares. Text from
 * outside goes through Escaped before it is put between tags.
 */
#include "core/formats/PageFrame.h"

#include "core/AboutFacts.h"
#include "core/formats/PageRuns.h"
#include "core/history/RecordText.h"

namespace {

// Must match the rules .s0 to .s7 in Style; a ninth colour needs a rule there as well.
constexpr int SeriesColours = 8;

// Light by default, dark where the reader asks for it, light and plain on paper. Eight series colours that stay
// apart on both backgrounds; the verdicts' colours are backed by their words, so that no one needs the colour.
const char* const Style = R"(
:root { color-scheme: light dark; --bg: #ffffff; --fg: #1b1b1b; --muted: #5c5c5c; --line: #d4d4d4;
  --head: #f1f3f5; --differs: #fff3bf; --faster: #d3f9d8; --slower: #ffe0e0; --noise: #e9ecef; --inconclusive: #fff8e1; --grid: #c8c8c8; }
@media (prefers-color-scheme: dark) {
  :root { --bg: #17191c; --fg: #e8e8e8; --muted: #a6a6a6; --line: #3b3f45; --head: #23262b;
    --differs: #4d4100; --faster: #1d4a29; --slower: #5a2222; --noise: #30343a; --inconclusive: #4a3f1a; --grid: #4a4e55; }
}
body { font: 15px/1.45 system-ui, "DejaVu Sans", sans-serif; background: var(--bg); color: var(--fg);
  margin: 1.5rem auto; max-width: 78rem; padding: 0 1rem; }
h1 { font-size: 1.6rem; margin: 0 0 .3rem; }
h2 { font-size: 1.25rem; margin: 2rem 0 .6rem; border-bottom: 1px solid var(--line); }
h3 { font-size: 1.05rem; margin: 1.2rem 0 .4rem; }
p.meta, .muted { color: var(--muted); }
table { border-collapse: collapse; margin: .4rem 0 1rem; font-size: .92rem; }
th, td { border: 1px solid var(--line); padding: .25rem .5rem; text-align: left; vertical-align: top; }
thead th { background: var(--head); position: sticky; top: 0; }
td.date { white-space: nowrap; }
.chart svg { max-width: 48rem; }
td.n { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
.scroll { overflow-x: auto; }
tr.differs > * { background: var(--differs); }
.flag { font-size: .78rem; font-weight: 600; border: 1px solid currentColor; border-radius: .3rem;
  padding: 0 .25rem; margin-left: .3rem; white-space: nowrap; }
.faster { background: var(--faster); }
.slower { background: var(--slower); }
.within-noise { background: var(--noise); }
.inconclusive { background: var(--inconclusive); }
tr.reference > * { font-weight: 600; }
.test { border-top: 1px solid var(--line); padding-top: .4rem; break-inside: avoid; }
.test h3 { margin: .2rem 0; }
.test figure { margin: 0 0 .4rem; max-width: 44rem; }
table.numbers th { white-space: nowrap; }
ul.verdicts { list-style: none; padding: 0; margin: 0 0 .5rem; }
ul.verdicts li { padding: .2rem .4rem; margin-bottom: .2rem; border-radius: .2rem; }
svg { width: 100%; height: auto; display: block; }
svg text { fill: var(--fg); font-size: 12px; }
svg .axis { stroke: var(--grid); stroke-width: 1; }
svg .whisker, svg .median { stroke: var(--fg); }
svg .median { stroke-width: 3; }
svg .ref-line { stroke: var(--fg); stroke-dasharray: 4 3; }
svg rect.box, svg rect.bar { stroke: var(--fg); stroke-width: .6; }
.s0 { fill: #4c78a8; color: #4c78a8; } .s1 { fill: #f58518; color: #f58518; } .s2 { fill: #54a24b; color: #54a24b; }
.s3 { fill: #e45756; color: #e45756; } .s4 { fill: #72b7b2; color: #72b7b2; } .s5 { fill: #b279a2; color: #b279a2; }
.s6 { fill: #eeca3b; color: #eeca3b; } .s7 { fill: #9d755d; color: #9d755d; }
svg .bar.faster { fill: #3f9a52; } svg .bar.slower { fill: #d9534f; } svg .bar.within-noise { fill: #8c959f; }
svg .bar.unknown { fill: #c5cbd3; } svg .bar.reference { fill: #4c78a8; }
.swatch { font-size: 1.1em; }
th button { font: inherit; font-weight: 600; color: inherit; background: none; border: 0; padding: 0; cursor: pointer; }
th[aria-sort=ascending] button::after { content: " \25B2"; }
th[aria-sort=descending] button::after { content: " \25BC"; }
@media print {
  :root { --bg: #fff; --fg: #000; --muted: #333; --line: #999; --head: #eee; --differs: #fff0a0;
    --faster: #d3f9d8; --slower: #ffe0e0; --noise: #eee; --inconclusive: #fff8e1; --grid: #999; }
  body { margin: 0; max-width: none; font-size: 10pt; }
  thead th { position: static; }
  .scroll { overflow: visible; }
  h2 { break-after: avoid; }
  tr { break-inside: avoid; }
}
)";

// Sorts a table of class "sortable" by the column whose heading is pressed, by the cells' data-v where they
// hold numbers, else by their text; pressed again, the other way round.
const char* const SortScript = R"(
(function () {
  function key(cell) {
    var v = cell.getAttribute('data-v');
    if (v !== null) { var x = parseFloat(v); return isNaN(x) ? -Infinity : x; }
    return cell.textContent.trim().toLowerCase();
  }
  function compare(x, y) {
    if (typeof x === 'number' && typeof y === 'number') return x - y;
    return String(x).localeCompare(String(y));
  }
  document.querySelectorAll('table.sortable').forEach(function (table) {
    var heads = Array.prototype.slice.call(table.tHead.rows[0].cells);
    heads.forEach(function (th, column) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = th.textContent;
      th.textContent = '';
      th.appendChild(button);
      button.addEventListener('click', function () {
        var ascending = th.getAttribute('aria-sort') !== 'ascending';
        heads.forEach(function (h) { h.removeAttribute('aria-sort'); });
        th.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
        var body = table.tBodies[0];
        var rows = Array.prototype.slice.call(body.rows);
        rows.sort(function (a, b) {
          var order = compare(key(a.cells[column]), key(b.cells[column]));
          return ascending ? order : -order;
        });
        rows.forEach(function (row) { body.appendChild(row); });
      });
    });
  });
})();
)";

}  // namespace

// The title is plain text and is escaped here, while the body goes in as it is, so its maker must
// have escaped the texts in it.
QByteArray WebPage(const QString& title, const QString& body, const QList<RunRecord>& runs) {
    // One arg call fills all three places, so a "%1" within the title is not taken for a place of
    // its own.
    QString page = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<meta name=\"generator\" content=\"%1 %2\">\n<title>%3</title>\n<style>")
                       .arg(AboutProductName, ProgramVersionNumber(), Escaped(title));
    // Style and body are appended rather than filled in by arg, which would take a "%" followed by
    // a digit in the body for a place to fill.
    page += QLatin1String(Style) + QStringLiteral("</style>\n</head>\n<body>\n") + body;
    // The script runs as soon as the browser reads it, so it must follow the body: tables after it
    // would get no sort buttons. It pairs headings and cells by their index, so a sortable table
    // needs a thead whose first row has one cell per column, and its rows in the first tbody.
    page += QStringLiteral("\n") + PageRunsBlock(runs) + QStringLiteral("\n<script>") + QLatin1String(SortScript) +
            QStringLiteral("</script>\n</body>\n</html>\n");
    // Must stay UTF-8, as the page's meta tag declares.
    return page.toUtf8();
}

// Printable comes first, so that whatever it writes is escaped for HTML too. Double quotes are
// escaped but single ones are not, so attributes that take this text must stand in double quotes.
QString Escaped(const QString& text) { return Printable(text).toHtmlEscaped(); }

// The time is written in the zone that the QDateTime carries, with no conversion here. The result
// is plain text without tags.
QString WrittenLine(const QDateTime& written) {
    return QStringLiteral("Written %1 by %2 %3.")
        .arg(written.toString(QStringLiteral("yyyy-MM-dd HH:mm t")), AboutProductName, ProgramVersionNumber());
}

// The value 1234.5 with one decimal and the unit MB/s shows as "1234.5 MB/s" and has 1234.5 in
// data-v. The unit is escaped here; cls goes in as it is and must be a class name.
QString NumberCell(double value, int decimals, const QString& unit, const QString& cls) {
    QString text = QString::number(value, 'f', decimals);
    if (!unit.isEmpty()) text += QLatin1Char(' ') + Escaped(unit);
    // Seventeen significant digits identify a double exactly, so values that look alike once
    // rounded, such as 12.31 and 12.34 with one decimal, still sort correctly. A NaN is written as
    // "nan", which the script puts below every number.
    return QStringLiteral("<td class=\"n%1\" data-v=\"%2\">%3</td>")
        .arg(cls.isEmpty() ? QString() : QLatin1Char(' ') + cls, QString::number(value, 'g', 17), text);
}

// Colours repeat after eight: series 8 gets s0 again, so the colour alone does not tell more
// series apart. The number must not be negative, as the remainder would be too and no rule would
// match.
QString SeriesClass(int series) { return QStringLiteral("s%1").arg(series % SeriesColours); }

// The square takes its colour from the text colour of the same class whose fill colours the chart.
// It is hidden from screen readers, for which the name beside it has to suffice.
QString Swatch(int series) {
    return QStringLiteral("<span class=\"swatch %1\" aria-hidden=\"true\">&#9632;</span>").arg(SeriesClass(series));
}
