/*
 * Joins the leading warnings into one text and closes it with a count of the rest.
 */
#include "core/history/FirstWarnings.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype MostShown = 10;

}  // namespace

QString FirstWarnings(const QStringList& warnings) {
    QString text = warnings.mid(0, MostShown).join(QLatin1Char('\n'));
    // Twelve warnings give 2; ten or fewer give zero or less and no closing line.
    const int more = static_cast<int>(warnings.size() - MostShown);
    if (more > 0)
        text += QLatin1Char('\n') + QCoreApplication::translate("FirstWarnings", "and %n more.", nullptr, more);
    return text;
}
