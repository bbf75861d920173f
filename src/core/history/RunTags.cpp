/*
 * Reads one KEY=VALUE label under strict limits and writes a run's labels as one line. The line is
 * for reading only: a value may itself hold a comma, so it cannot be split back reliably.
 */
#include "core/history/RunTags.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr qsizetype LongestKey = 64;
constexpr qsizetype LongestValue = 256;

bool KeyCharacter(QChar c) {
    return (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('.') || c == QLatin1Char('_') ||
           c == QLatin1Char('-');
}

}  // namespace

std::optional<std::pair<QString, QString>> ParseTag(const QString& text) {
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    // The first '=' splits, so "a=b=c" gives the key "a" and the value "b=c". Zero means an empty
    // key, -1 no '=' at all.
    if (equals <= 0) return std::nullopt;
    const QString key = text.left(equals);
    const QString value = text.mid(equals + 1);
    if (key.size() > LongestKey || !std::all_of(key.begin(), key.end(), KeyCharacter)) return std::nullopt;
    if (value.isEmpty() || value.size() > LongestValue ||
        std::any_of(value.begin(), value.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return std::nullopt;
    return std::pair{key, value};
}

QString TagsText(const RunTags& tags) {
    QStringList labels;
    for (auto tag = tags.begin(); tag != tags.end(); ++tag) labels << tag.key() + QLatin1Char('=') + tag.value();
    return labels.join(QStringLiteral(", "));
}
