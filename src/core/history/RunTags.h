#pragma once

#include <QMap>
#include <QString>

#include <optional>
#include <utility>

// A run's labels, KEY=VALUE, such as the kernel or a firmware setting a lab compares on the same machines.
using RunTags = QMap<QString, QString>;

// "KEY=VALUE" as one label: a key of letters, digits, '.', '_' or '-' (at most 64), a value of at most 256
// characters without control characters; nullopt for anything else.
std::optional<std::pair<QString, QString>> ParseTag(const QString& text);

// The labels as one line, "KEY=VALUE, KEY=VALUE" in the order of their keys; empty without labels.
QString TagsText(const RunTags& tags);
