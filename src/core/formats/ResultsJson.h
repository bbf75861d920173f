#pragma once

#include "core/formats/ImportedRuns.h"
#include "core/history/RunRecord.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// The version of the results JSON below; a reader takes only the versions it knows.
inline constexpr int ResultsFormat = 1;

// The members every results JSON document begins with: "resultsFormat", "program" and "programVersion".
QJsonObject ResultsJsonHead();

// Runs as results JSON, indented: an object with "resultsFormat", "program" and "programVersion" (as the
// about box names them), "runs" (each as the history keeps it) and the members of `more` (the command line's
// summary of a series).
QByteArray RunsToJson(const QList<RunRecord>& runs, const QJsonObject& more = {});
// The same document as an object, for a format that writes it its own way (a web page, compact).
QJsonObject RunsJsonObject(const QList<RunRecord>& runs, const QJsonObject& more = {});

// True when the object is results JSON: it holds "runs". The command line wrote it without the versions
// before they were added; such an object is read as the first version.
bool IsResultsJson(const QJsonObject& object);

// The runs of a JSON array of the history's objects, as the Results window exported them before; the array's
// entries come after `before` others of the file (which warnings count with).
ImportedRuns RunsFromJsonArray(const QJsonArray& array, qsizetype before = 0);
