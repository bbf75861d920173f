#include "linux/DrmScreen.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray FirstLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readLine().trimmed();
}

}  // namespace

ScreenFacts DrmScreen(const QString& drmFolder) {
    const QDir folder(drmFolder);
    // connectors are named card<N>-<type>-<index>; the cards themselves have no status
    for (const QString& connector :
         folder.entryList({QStringLiteral("card*-*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString path = folder.filePath(connector);
        if (FirstLine(path + QStringLiteral("/status")) != "connected") continue;
        // a mode is named "<width>x<height>", an interlaced one with an "i" after it
        static const QRegularExpression mode(QStringLiteral("^(\\d+)x(\\d+)"));
        const QRegularExpressionMatch size =
            mode.match(QString::fromLatin1(FirstLine(path + QStringLiteral("/modes"))));
        if (size.hasMatch()) return {size.captured(1).toInt(), size.captured(2).toInt(), 0};
    }
    return {};
}
