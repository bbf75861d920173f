#pragma once

#include "core/stats/Verdict.h"

#include <QByteArray>
#include <QString>

// --color: whether verdicts are coloured.
enum class ColourChoice { Auto, Always, Never };

// Auto colours a terminal alone, unless NO_COLOR is set to anything (no-color.org) or the terminal is "dumb".
bool UseColour(ColourChoice choice, bool terminal, const QByteArray& noColor, const QByteArray& term);

// The text in the verdict's colour (faster green, slower red, inconclusive yellow), reset after it; the others
// as they are.
QString InVerdictColour(const QString& text, Verdict verdict);
