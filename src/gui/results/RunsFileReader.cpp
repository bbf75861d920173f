/*
 * Open decides whether the file can be read line by line, and Next then hands out its runs until
 * AtEnd. Open must succeed before the first Next. It only peeks, so the first piece still starts
 * at the first byte.
 */
#include "gui/results/RunsFileReader.h"

#include "core/formats/ResultFormats.h"
#include "core/formats/RunsImport.h"
#include "core/history/RunRecordJson.h"

namespace {

constexpr int LinesPerPiece = 2000;
constexpr qsizetype LongestFirstLine = 1 << 20;

}  // namespace

// A file is read as lines when its first line, a UTF-8 byte-order mark aside, is a run on its own.
bool RunsFileReader::Open(QString& error) {
    if (!file_.open(QIODevice::ReadOnly)) {
        error = file_.errorString();
        return false;
    }
    QByteArray first = file_.peek(LongestFirstLine);
    first = first.left(first.indexOf('\n'));
    if (first.startsWith("\xEF\xBB\xBF")) first = first.mid(3);
    lines_ = RunFromLine(first).has_value();
    return true;
}

ImportedRuns RunsFileReader::Next() {
    if (atEnd_) return {};
    if (lines_) return NextLines();
    atEnd_ = true;
    return RunsFromFile(file_.readAll());
}

ImportedRuns RunsFileReader::NextLines() {
    QList<QByteArray> lines;
    while (lines.size() < LinesPerPiece && !file_.atEnd()) lines << file_.readLine();
    // Open dropped the mark only from its peeked copy, so it still precedes the first line here.
    if (lineNumber_ == 1 && !lines.isEmpty() && lines[0].startsWith("\xEF\xBB\xBF")) lines[0].remove(0, 3);
    atEnd_ = file_.atEnd();
    ImportedRuns runs = PlausibleRuns(RunLines(lines, lineNumber_));
    // Counts lines, not runs kept: after a full first piece the next starts at 2001.
    lineNumber_ += lines.size();
    return runs;
}

int RunsFileReader::Permille() const {
    if (atEnd_ || file_.size() <= 0) return 1000;
    return static_cast<int>(file_.pos() * 1000 / file_.size());
}
