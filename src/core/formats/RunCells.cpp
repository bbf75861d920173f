#include "core/formats/RunCells.h"

#include <QJsonDocument>
#include <QVariant>

namespace {

const QString TestsMember = QStringLiteral("tests");
// The members that hold objects of facts, one cell per fact ("machine.os", "conditions.kernel").
const QStringList GroupMembers{QStringLiteral("machine"), QStringLiteral("conditions")};
// The run's labels in one cell, as their JSON object, so that the columns are the same whatever the labels.
const QString TagsMember = QStringLiteral("tags");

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
        if (it.key() == TagsMember) {
            cells[it.key()] = QString::fromUtf8(QJsonDocument(it.value().toObject()).toJson(QJsonDocument::Compact));
            continue;
        }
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
        if (it.key() == TagsMember) {
            if (!it.value().isEmpty()) run[TagsMember] = QJsonDocument::fromJson(it.value().toUtf8()).object();
        } else if (GroupMembers.contains(group) && it.key().contains(QLatin1Char('.'))) {
            groups[group][it.key().section(QLatin1Char('.'), 1)] = it.value();
        } else {
            run[it.key()] = it.value();
        }
    }
    run[GroupMembers.front()] = groups.value(GroupMembers.front());
    if (groups.contains(QStringLiteral("conditions")))
        run[QStringLiteral("conditions")] = groups.value(QStringLiteral("conditions"));
    run[TestsMember] = tests;
    return run;
}
