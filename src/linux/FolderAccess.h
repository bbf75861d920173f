#pragma once

#include <QString>

// Whether this process may create files in the folder (with its effective user and groups, so a
// read-only mount or missing permission says no).
bool CanCreateFilesIn(const QString& folder);
