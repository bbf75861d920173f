#pragma once

#include "core/history/RunRecord.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// A run as one JSON object, and back. Unknown members are ignored; numbers written as text
// (as a CSV file holds them) are read as numbers.
QJsonObject RunToJson(const RunRecord& run);
// nullopt when the object is not a run of a format this program reads (no "format" 1, no valid "date").
std::optional<RunRecord> RunFromJson(const QJsonObject& object);

// A run as one line of the history: compact JSON, without the newline.
QByteArray RunToLine(const RunRecord& run);
// nullopt when the line is not a JSON object holding a run.
std::optional<RunRecord> RunFromLine(const QByteArray& line);
