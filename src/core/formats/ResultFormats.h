#pragma once

#include "core/formats/ImportedRuns.h"
#include "core/history/RunRecord.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// A file format of runs, as the command line's --format and the Results window's Export and Import know it.
struct ResultFormat {
    QString name;    // --format's word: "json"
    QString suffix;  // its files' suffix, without the dot
    QString title;   // the file dialogs' name of the type: "JSON" (translated in the "ResultFormat" context)
    // The runs as a file; `more` are members beside the runs where the format has room for them (JSON).
    // Null for a format that is only read.
    QByteArray (*write)(const QList<RunRecord>& runs, const QJsonObject& more);

    // "JSON (*.json)", as a file dialog's filter, the title translated.
    QString Filter() const;
};

// Every format, the default for writing first.
const QList<ResultFormat>& ResultFormats();
// The format with the name, or with the suffix of the path; nullptr for none.
const ResultFormat* FormatNamed(const QString& name);
const ResultFormat* FormatOfPath(const QString& path);
// The formats that are written, and the file dialog filter of all that are read ("Runs (*.json *.csv ...)").
QList<const ResultFormat*> WrittenFormats();
QString ReadFilter(const QString& title);

// The runs of a file's content, of any of the formats, told apart by RunsFileReader.
ImportedRuns RunsFromFile(const QByteArray& content);
