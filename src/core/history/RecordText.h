#pragma once

#include "core/history/RunRecord.h"

#include <QString>

// Why a run cannot be stored as it is: a text member holding a control character (NUL, a line break, ...),
// which no member of a run needs and which a store's driver might paste into a statement. Empty when it can.
// The member is named as the record names it: "pcName", "machine.processor", "tests[2].unit".
QString RecordTextFault(const RunRecord& run);

// The text with each control character but those `kept` written as JSON escapes it (ESC as \u001b), so that a
// terminal, a table, a CSV file or a page shows it and never acts on it: text read from a store or a file, which
// anyone who may write there chose.
QString Printable(const QString& text, QStringView kept = {});

// A run as messages name it: its id and its date.
QString RunLabel(const RunRecord& run);
