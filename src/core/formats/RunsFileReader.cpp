#include "core/formats/RunsFileReader.h"

#include "core/formats/CsvText.h"
#include "core/formats/PageRuns.h"
#include "core/formats/ResultsCsv.h"
#include "core/formats/ResultsJson.h"
#include "core/formats/RunsImport.h"
#include "core/formats/WideCsv.h"
#include "core/history/RunRecordJson.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>

namespace {

constexpr qsizetype LinesPerPiece = 2000;
constexpr qsizetype EntriesPerPiece = 2000;
constexpr qsizetype RecordsPerPiece = 10000;
// the first pass parses nothing: it goes further before the windows hear of it again
constexpr qsizetype EntriesPerCheck = 50000;
constexpr qsizetype LongestFirstLine = 1 << 20;

// A file cut short within its last run: the one message for it.
ImportedRuns CutShort(qint64 end) {
    ImportedRuns cut;
    cut.fault =
        QCoreApplication::translate("RunsImport", "The file ends early, at byte %1: the run at its end was not read.")
            .arg(end);
    cut.unread = 1;
    return cut;
}

// A JSON document with a fault: the one message for it.
QString DocumentFault(const QString& fault, bool runsRead) {
    if (!runsRead)
        return QCoreApplication::translate("RunsImport", "The file is not a whole JSON document: %1; no run was read.")
            .arg(fault);
    return QCoreApplication::translate(
               "RunsImport",
               "The file is not a whole JSON document: %1; the runs before it were read, the rest was not.")
        .arg(fault);
}

std::unique_ptr<QIODevice> Buffer(const QByteArray& content) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(content);
    return buffer;
}

}  // namespace

RunsFileReader::RunsFileReader(const QString& path) : device_(std::make_unique<QFile>(path)) {}

RunsFileReader::RunsFileReader(const QByteArray& content) : device_(Buffer(content)) {}

bool RunsFileReader::Open(QString& error) {
    if (!device_->open(QIODevice::ReadOnly)) {
        error = device_->errorString();
        return false;
    }
    text_.emplace(*device_);
    Start(KindOfText());
    return true;
}

// A file is read as lines when its first line is a run on its own.
RunsFileReader::Kind RunsFileReader::KindOfText() {
    const QByteArray ahead = text_->Ahead(LongestFirstLine);
    if (RunFromLine(ahead.left(ahead.indexOf('\n'))).has_value()) return Kind::Lines;
    const QByteArray start = ahead.trimmed().left(1);
    if (start == "[" || start == "{") return Kind::CheckDocument;
    return IsWebPage(ahead) ? Kind::Page : Kind::Csv;
}

// The text read anew from its start, as the kind.
void RunsFileReader::Start(Kind kind) {
    device_->seek(0);
    scanner_.reset();
    text_.emplace(*device_);
    if (kind == Kind::CheckDocument || kind == Kind::Document) scanner_.emplace(*text_, kind == Kind::Document);
    kind_ = kind;
    done_ = 0;
}

ImportedRuns RunsFileReader::Next() {
    ImportedRuns piece;
    if (kind_ == Kind::Lines) piece = NextLines();
    if (kind_ == Kind::CheckDocument) piece = CheckDocument();
    if (kind_ == Kind::Document) piece = NextElements();
    if (kind_ == Kind::Csv) piece = NextRecords();
    if (kind_ == Kind::Page) {
        QByteArray page;
        while (!text_->AtEnd()) page += text_->Line();
        piece = RunsFromPage(page);
        kind_ = Kind::Done;
    }
    // where the text itself stopped, the document's fault there is only its consequence
    if (AtEnd() && !text_->Error().isEmpty()) {
        piece.fault = text_->Error();
        piece.unread = 0;
    }
    return piece;
}

ImportedRuns RunsFileReader::Unreadable(const QString& fault) {
    kind_ = Kind::Done;
    ImportedRuns none;
    none.fault = fault;
    return none;
}

// A last line without its line feed that is not even JSON is a file cut short.
ImportedRuns RunsFileReader::NextLines() {
    QList<QByteArray> lines;
    while (lines.size() < LinesPerPiece && !text_->AtEnd()) lines << text_->Line();
    ImportedRuns cut;
    if (text_->AtEnd() && !lines.isEmpty() && !lines.last().endsWith('\n') && !lines.last().trimmed().isEmpty() &&
        QJsonDocument::fromJson(lines.last()).isNull())
        cut = CutShort(text_->Offset());
    if (cut.unread > 0) lines.removeLast();
    ImportedRuns runs = PlausibleRuns(RunLines(lines, done_ + 1));
    done_ += lines.size();
    if (text_->AtEnd()) kind_ = Kind::Done;
    runs.fault = cut.fault;
    runs.unread = cut.unread;
    return runs;
}

// The whole frame before any run. A document with a fault gives the whole runs before it; an object without
// runs is read as lines, which a history whose first line is no run is, unless it is cut short (a history's
// lines end before the file does).
ImportedRuns RunsFileReader::CheckDocument() {
    qsizetype passed = 0;
    while (passed < EntriesPerCheck && scanner_->Next()) ++passed;
    if (passed == EntriesPerCheck) return {};
    const QString& fault = scanner_->Fault();
    if (!scanner_->HoldsRuns() && (fault.isEmpty() || !text_->AtEnd())) {
        Start(Kind::Lines);
        return {};
    }
    if (!scanner_->HoldsRuns()) return Unreadable(DocumentFault(fault, false));
    if (scanner_->Format() != ResultsFormat)
        return Unreadable(
            QCoreApplication::translate("RunsImport", "The file's results format %1 is not one this program reads.")
                .arg(scanner_->Format()));
    Start(Kind::Document);
    return {};
}

ImportedRuns RunsFileReader::NextElements() {
    QJsonArray entries;
    for (std::optional<QByteArray> entry; entries.size() < EntriesPerPiece && (entry = scanner_->Next());)
        entries.append(QJsonDocument::fromJson(*entry).object());
    ImportedRuns runs = RunsFromJsonArray(entries, done_);
    done_ += entries.size();
    if (entries.size() < EntriesPerPiece) {
        kind_ = Kind::Done;
        if (!scanner_->Fault().isEmpty()) runs.fault = DocumentFault(scanner_->Fault(), true);
    }
    return PlausibleRuns(runs);
}

// A batch of records, the first the header; of results CSV, whose runs take a row per test, the last run's
// rows wait for the next batch, which may hold more of them.
ImportedRuns RunsFileReader::NextRecords() {
    QByteArray records;
    QByteArray last;
    for (qsizetype count = 0; count < RecordsPerPiece && !text_->AtEnd(); ++count) records += last = Record();
    QList<QStringList> rows = CsvRows(QString::fromUtf8(records));
    if (header_.isEmpty() && !rows.isEmpty()) header_ = rows.takeFirst();
    const bool resultsCsv = IsResultsCsvHeader(header_);
    rows = std::exchange(heldBack_, {}) + rows;
    ImportedRuns cut;
    if (text_->AtEnd()) {
        kind_ = Kind::Done;
        if (IsCut(last, rows)) {
            DropCutRun(rows, resultsCsv);
            cut = CutShort(text_->Offset());
        }
    } else if (resultsCsv) {
        rows = HoldBackLastRun(std::move(rows));
    }
    if (rows.isEmpty()) return cut;
    const QList<QStringList> table = QList<QStringList>{header_} + rows;
    ImportedRuns runs = resultsCsv ? RunsFromResultsCsv(table, done_) : RunsFromWideCsv(table, done_);
    done_ += rows.size();
    runs.fault = cut.fault;
    runs.unread = cut.unread;
    return PlausibleRuns(runs);
}

// The file's last record, without its line feed, is cut when it holds fewer cells than the header or a quoted
// cell that does not end.
bool RunsFileReader::IsCut(const QByteArray& last, const QList<QStringList>& rows) const {
    if (last.isEmpty() || last.endsWith('\n') || rows.isEmpty()) return false;
    return rows.back().size() < header_.size() || last.count('"') % 2 != 0;
}

// Takes out the cut record's run: its row, and in results CSV the run's rows before it (when the record ends
// within its run number, the run before it if its number begins so).
void RunsFileReader::DropCutRun(QList<QStringList>& rows, bool resultsCsv) const {
    const QStringList cut = rows.takeLast();
    if (!resultsCsv || rows.isEmpty()) return;
    const qsizetype column = header_.indexOf(QStringLiteral("run"));
    const QString before = rows.back().value(column);
    const bool same = cut.size() > column + 1 ? before == cut.value(column) : before.startsWith(cut.value(column));
    while (same && !rows.isEmpty() && rows.back().value(column) == before) rows.removeLast();
}

// Unless the one run fills the batch on its own.
QList<QStringList> RunsFileReader::HoldBackLastRun(QList<QStringList> rows) {
    const qsizetype column = header_.indexOf(QStringLiteral("run"));
    qsizetype first = rows.size();
    while (first > 0 && rows[first - 1].value(column) == rows.back().value(column)) --first;
    if (first == 0) return rows;
    heldBack_ = rows.mid(first);
    rows.resize(first);
    return rows;
}

// One CSV record: a line, and the lines after it while a quoted cell is open (its quotes are odd in number).
QByteArray RunsFileReader::Record() {
    QByteArray record = text_->Line();
    for (qsizetype quotes = record.count('"'); quotes % 2 != 0 && !text_->AtEnd();) {
        const QByteArray more = text_->Line();
        quotes += more.count('"');
        record += more;
        if (record.size() > Utf8Stream::MostHeld) {
            text_->TooLong();
            return {};
        }
    }
    return record;
}

int RunsFileReader::Permille() const {
    const qint64 size = device_->size();
    if (AtEnd() || size <= 0) return 1000;
    const int read = static_cast<int>(device_->pos() * 1000 / size);
    if (kind_ == Kind::CheckDocument) return read / 2;
    return kind_ == Kind::Document ? 500 + read / 2 : read;
}

ImportedRuns AllRuns(RunsFileReader& reader) {
    ImportedRuns all;
    while (!reader.AtEnd()) {
        ImportedRuns piece = reader.Next();
        all.runs += std::move(piece.runs);
        all.warnings += std::move(piece.warnings);
        if (!piece.fault.isEmpty()) all.fault = piece.fault;
        all.unread += piece.unread;
    }
    return all;
}
