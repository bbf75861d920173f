#pragma once

#include "core/formats/ImportedRuns.h"
#include "core/formats/JsonRunsScanner.h"
#include "core/formats/Utf8Stream.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringList>

#include <memory>
#include <optional>

// A file of runs read a piece at a time, so that neither a history of a million lines nor a JSON document or
// CSV file of a gigabyte ever lies in memory whole. The kind of file is told from its text, after any
// byte-order mark: one run a line (a history, JSON lines), a JSON document (an array of runs or results JSON,
// its frame checked in a first pass, then its runs parsed an element at a time), a web page (read whole), else
// CSV (a batch of records at a time, quoted line breaks kept within their record).
class RunsFileReader {
public:
    explicit RunsFileReader(const QString& path);
    explicit RunsFileReader(const QByteArray& content);

    // False with the system's reason when the file cannot be read.
    bool Open(QString& error);
    // The runs of the next piece (perhaps none); nothing more once AtEnd.
    ImportedRuns Next();
    bool AtEnd() const { return kind_ == Kind::Done; }
    // How far the reading got, in thousandths.
    int Permille() const;

private:
    enum class Kind { Lines, CheckDocument, Document, Csv, Page, Done };

    void Start(Kind kind);
    Kind KindOfText();
    ImportedRuns Unreadable(const QString& fault);
    ImportedRuns NextLines();
    ImportedRuns CheckDocument();
    ImportedRuns NextElements();
    ImportedRuns NextRecords();
    QList<QStringList> HoldBackLastRun(QList<QStringList> rows);
    bool IsCut(const QByteArray& last, const QList<QStringList>& rows) const;
    void DropCutRun(QList<QStringList>& rows, bool resultsCsv) const;
    QByteArray Record();

    std::unique_ptr<QIODevice> device_;
    std::optional<Utf8Stream> text_;
    std::optional<JsonRunsScanner> scanner_;
    Kind kind_ = Kind::Done;
    qsizetype done_ = 0;  // the lines, entries or rows read before this piece
    QStringList header_;
    QList<QStringList> heldBack_;
};

// Every run of a reader's file.
ImportedRuns AllRuns(RunsFileReader& reader);
