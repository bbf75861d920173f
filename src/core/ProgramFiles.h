#pragma once

#include "ports/files/Desktop.h"

#include <QString>

// The report file: beside the executable where files may go there, else in the user's data folder.
QString ReportLocation(Desktop& desktop);

// The help to show: the help file beside the executable, else the first user manual found;
// empty when there is neither.
QString HelpToShow(const Desktop& desktop);

// The help file looked for beside the executable.
QString HelpFilePath(const Desktop& desktop);
