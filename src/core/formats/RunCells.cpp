#include "core/formats/RunCells.h"

#include <QVariant>

namespace {

const QString TestsMember = QStringLiteral("tests");
// The members that hold objects of facts, one cell per fact ("machine.os", "conditions.kernel", "tags.kernel").
const QStringList GroupMembers{QStringLiteral("machine"), QStringLiteral("conditions"), QStringLiteral("tags")};

}  // namespace

// A list of facts (one per processor) is one cell, separated by spaces.
QString CellText(const QJsonValue& value) {
    if (!value.isArray()) return value.toVariant().toString();
    return value.toVariant().toStringList().join(QLatin1Char(' '));
}

QMap<QString, QString> RunMemberCells(const QJsonObject& run) {
    QMap<QString, QString> cells;
    for (auto it = run.begin(); it != run.end(); ++it) {
        if (it.key() == TestsMember) continue;
        if (!GroupMembers.contains(it.key())) {
            cells[it.key()] = CellText(it.value());
            continue;
        }
        const QJsonObject group = it.value().toObject();
        for (auto m = group.begin(); m != group.end(); ++m)
            cells[it.key() + QLatin1Char('.') + m.key()] = CellText(m.value());
    }
    return cells;
}

QJsonObject RunObjectOfCells(const QMap<QString, QString>& cells, const QJsonArray& tests) {
    QJsonObject run;
    QMap<QString, QJsonObject> groups;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QString group = it.key().section(QLatin1Char('.'), 0, 0);
        if (GroupMembers.contains(group) && it.key().contains(QLatin1Char('.')))
            groups[group][it.key().section(QLatin1Char('.'), 1)] = it.value();
        else
            run[it.key()] = it.value();
    }
    run[GroupMembers.front()] = groups.value(GroupMembers.front());
    for (const QString& group : GroupMembers.mid(1))
        if (groups.contains(group)) run[group] = groups.value(group);
    run[TestsMember] = tests;
    return run;
}
