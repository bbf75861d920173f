#pragma once

#include "core/history/RunRecord.h"

#include <QString>

// Why a run cannot be stored as it is: a text member holding a control character (NUL, a line break, ...),
// which no member of a run needs and which a store's driver might paste into a statement. Empty when it can.
// The member is named as the record names it: "pcName", "machine.processor", "tests[2].unit".
QString RecordTextFault(const RunRecord& run);

// The text with each control character replaced by U+FFFD, fit for a message about a file that holds it.
QString Printable(QString text);

// A run as messages name it: its id and its date.
QString RunLabel(const RunRecord& run);
