#pragma once

#include <QStringList>

// The store's tables, version by version: each step's statements take a store from the version before to
// its own. The version reached lives in tavorn_schema; a store newer than this program is left alone.
const QList<QStringList>& SchemaSteps();
inline int SchemaVersion() { return static_cast<int>(SchemaSteps().size()); }
