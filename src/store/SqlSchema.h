#pragma once

#include <QStringList>

// The store's tables, version by version: each step's statements take a store from the version before to
// its own. The version reached lives in tavorn_schema; a store newer than this program is left alone.
const QList<QStringList>& SchemaSteps();
inline int SchemaVersion() { return static_cast<int>(SchemaSteps().size()); }

// The tests that have columns of their own in tavorn_listing (their seconds and rate), by key.
const QStringList& ListedTests();
// A listed test's columns: "s_integer_all" and "r_integer_all" for "integer-all".
QString SecondsColumn(const QString& test);
QString RateColumn(const QString& test);
// The schema version that brought tavorn_listing: a store migrated from below it fills it from its records.
inline constexpr int ListingVersion = 4;
