/*
 * Works out where the report goes and which help document to open, asking the desktop for the
 * folders and paths on each call.
 */
#include "core/ProgramFiles.h"

#include "core/report/ReportText.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString HelpFileName = QStringLiteral("KOBRIS.HLP");
const QString DataReportName = QStringLiteral("tavorn-lite.txt");

}  // namespace

QString ReportLocation(Desktop& desktop) {
    if (desktop.MayWriteBesideExecutable()) return ReportPath(desktop.ExecutablePath());
    return QDir(desktop.DataFolder()).filePath(DataReportName);
}

// The path is given whether or not the file exists, so a message can still name it.
QString HelpFilePath(const Desktop& desktop) {
    return QFileInfo(desktop.ExecutablePath()).dir().filePath(HelpFileName);
}

QString HelpToShow(const Desktop& desktop) {
    QString helpFile = HelpFilePath(desktop);
    if (QFileInfo(helpFile).isFile()) return helpFile;
    // The order of ManualPaths decides which manual wins.
    for (const QString& manual : desktop.ManualPaths())
        if (QFileInfo(manual).isFile()) return manual;
    return QString();
}
