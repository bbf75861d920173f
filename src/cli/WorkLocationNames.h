#pragma once

#include <QString>

// The work location as the user named it: the run's messages name work files under the drive they are
// mapped from ("C:\TAVORN.lock"); the command line names them in the folder instead, and says what the
// system reports about the folder itself.
class WorkLocationNames {
public:
    // `drive` as the settings hold it ("C:\"), `folder` the folder it stands for.
    WorkLocationNames(const QString& drive, const QString& folder) : drive_(drive), folder_(folder) {}
    // The text with every path under the drive turned into the path in the folder.
    QString InFolder(const QString& text) const;
    // "work location FOLDER", with the system's reason when the folder cannot be used.
    QString Describe() const;

private:
    QString drive_;
    QString folder_;
};
