/*
 * Finds control characters in a run's text and makes text fit to show. RecordTextFault walks the
 * record's JSON depth first and reports the first fault with the path of its member, while
 * Printable escapes such characters instead of refusing them. RunLabel uses Printable for the id,
 * and both rest on the same test of what a control character is.
 */
#include "core/history/RecordText.h"

#include "core/history/RunRecordJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Tab and line breaks count too, as do DEL and the range 0x80 to 0x9f; 0xa0, the no-break space,
// is the first one allowed again.
bool IsControl(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0); }

QString FaultIn(const QString& text, const QString& member) {
    for (const QChar c : text)
        if (IsControl(c))
            return QCoreApplication::translate("RecordText", "%1 holds the control character U+%2")
                .arg(member)
                .arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return {};
}

// Numbers, booleans and null hold no text and fall through to the empty answer. The path grows on
// the way down: "tests", then "tests[2]", then "tests[2].unit".
QString FaultIn(const QJsonValue& value, const QString& member) {
    if (value.isString()) return FaultIn(value.toString(), member);
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            if (QString fault = FaultIn(array[i], QStringLiteral("%1[%2]").arg(member).arg(i)); !fault.isEmpty())
                return fault;
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString name = member.isEmpty() ? it.key() : member + QLatin1Char('.') + it.key();
            // Names are checked as well as values, because the names under "tags" are labels given
            // by the user.
            if (QString fault = FaultIn(QString(it.key()), name); !fault.isEmpty()) return fault;
            if (QString fault = FaultIn(it.value(), name); !fault.isEmpty()) return fault;
        }
    }
    return {};
}

}  // namespace

// Through the record's JSON, so that every member a run has (and any added later) is looked at.
QString RecordTextFault(const RunRecord& run) { return FaultIn(QJsonValue(RunToJson(run)), QString()); }

QString Printable(const QString& text, QStringView kept) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text)
        shown += IsControl(c) && !kept.contains(c) ? QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                                   : QString(c);
    return shown;
}

// A message never carries what it refuses.
QString RunLabel(const RunRecord& run) {
    // The id is cut to 40 characters before escaping, so the label can be longer: each escaped
    // character takes six.
    const QString id = Printable(run.runId.isEmpty() ? QStringLiteral("-") : run.runId.left(40));
    return QCoreApplication::translate("RecordText", "run %1 of %2").arg(id, run.date.toString(Qt::ISODate));
}
