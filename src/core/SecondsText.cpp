/*
 * Formats whole tenths with integer arithmetic: 123 becomes " 12.3sec".
 */
#include "core/SecondsText.h"

#include <QLocale>

QString SecondsText(Tenths time) {
    // The sign is handled apart because -5 / 10 is 0, which would lose the minus of "-0.5".
    const Tenths magnitude = time < 0 ? -time : time;
    QString number =
        QString::number(magnitude / 10) + QLocale::system().decimalPoint() + QString::number(magnitude % 10);
    if (time < 0) number.prepend(QLatin1Char('-'));
    return number.rightJustified(5, QLatin1Char(' ')) + QStringLiteral("sec");
}
