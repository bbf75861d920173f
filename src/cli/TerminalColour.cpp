/*
 * Decides whether verdicts get terminal colours and wraps text in the escape codes; the terminal
 * state and environment values come in as arguments.
 */
#include "cli/TerminalColour.h"

bool UseColour(ColourChoice choice, bool terminal, const QByteArray& noColor, const QByteArray& term) {
    // An explicit choice overrides the terminal, noColor and term alike.
    if (choice != ColourChoice::Auto) return choice == ColourChoice::Always;
    return terminal && noColor.isEmpty() && term != "dumb";
}

QString InVerdictColour(const QString& text, Verdict verdict) {
    const char* colour = verdict == Verdict::Faster         ? "\x1b[32m"
                         : verdict == Verdict::Slower       ? "\x1b[31m"
                         : verdict == Verdict::Inconclusive ? "\x1b[33m"
                                                            : nullptr;
    return colour ? QLatin1String(colour) + text + QLatin1String("\x1b[0m") : text;
}
