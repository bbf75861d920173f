#include "core/history/FirstWarnings.h"

#include <QCoreApplication>

namespace {

constexpr qsizetype MostShown = 10;

}  // namespace

QString FirstWarnings(const QStringList& warnings) {
    QString text = warnings.mid(0, MostShown).join(QLatin1Char('\n'));
    if (warnings.size() > MostShown)
        text += QLatin1Char('\n') +
                QCoreApplication::translate("FirstWarnings", "and %1 more.").arg(warnings.size() - MostShown);
    return text;
}
