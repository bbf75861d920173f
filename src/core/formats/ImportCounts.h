#pragma once

#include "core/history/RunStore.h"

#include <QString>

// What an import did, in the store's own figures (never in what the file held): added, already stored,
// already stored with other content (the stored run kept), refused.
QString ImportCountsText(const AddedRuns& added, const QString& file);
