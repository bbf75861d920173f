#include "core/formats/PageRuns.h"

#include "core/formats/ResultFormats.h"
#include "core/formats/ResultsJson.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {

const QByteArray BlockStart = QByteArrayLiteral("<script type=\"application/json\" id=\"tavorn-runs\">");
const QByteArray BlockEnd = QByteArrayLiteral("</script>");

}  // namespace

// A browser ends the block at the first "</script" whatever the JSON means: no "<" may stand in it. Outside
// strings JSON has none, and within them the escapes read back as the same characters.
QString PageRunsBlock(const QList<RunRecord>& runs) {
    QByteArray json = QJsonDocument(RunsJsonObject(runs)).toJson(QJsonDocument::Compact);
    json.replace('<', "\\u003c").replace('>', "\\u003e").replace('&', "\\u0026");
    return QString::fromLatin1(BlockStart) + QString::fromUtf8(json) + QString::fromLatin1(BlockEnd);
}

bool IsWebPage(const QByteArray& content) {
    const QByteArray start = content.left(512).trimmed().toLower();
    return start.startsWith("<!doctype html") || start.startsWith("<html");
}

// A page that ends before its runs do is cut short, and said to be, whatever its block's text would make of it.
ImportedRuns RunsFromPage(const QByteArray& content) {
    const qsizetype start = content.indexOf(BlockStart);
    const qsizetype end = start < 0 ? -1 : content.indexOf(BlockEnd, start + BlockStart.size());
    if (end >= 0) return RunsFromFile(content.mid(start + BlockStart.size(), end - start - BlockStart.size()));
    ImportedRuns none;
    none.fault = start >= 0 || !content.trimmed().toLower().endsWith("</html>")
                     ? QCoreApplication::translate("RunsImport", "The web page is cut at byte %1; no run was read.")
                           .arg(content.size())
                     : QCoreApplication::translate("RunsImport", "The web page holds no runs of this program.");
    return none;
}
