#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// A program built beside the running test or benchmark, given by its path from this program's own folder
// (tavorn_built_programs in tests/CMakeLists.txt): no build folder is compiled in, so that checkouts of the
// tree share their compiled tests. Works before the application object exists.
inline QString BuiltProgram(const char* fromOwnFolder) {
    const QFileInfo self(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    return QDir::cleanPath(self.absolutePath() + QLatin1Char('/') + QString::fromLocal8Bit(fromOwnFolder));
}
