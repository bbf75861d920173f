#include "core/formats/RunCells.h"

#include <QVariant>

namespace {

const QString MachineMember = QStringLiteral("machine");
const QString MachinePrefix = MachineMember + QLatin1Char('.');
const QString TestsMember = QStringLiteral("tests");

}  // namespace

QString CellText(const QJsonValue& value) { return value.toVariant().toString(); }

QMap<QString, QString> RunMemberCells(const QJsonObject& run) {
    QMap<QString, QString> cells;
    for (auto it = run.begin(); it != run.end(); ++it) {
        if (it.key() == TestsMember) continue;
        if (it.key() != MachineMember) {
            cells[it.key()] = CellText(it.value());
            continue;
        }
        const QJsonObject machine = it.value().toObject();
        for (auto m = machine.begin(); m != machine.end(); ++m) cells[MachinePrefix + m.key()] = CellText(m.value());
    }
    return cells;
}

QJsonObject RunObjectOfCells(const QMap<QString, QString>& cells, const QJsonArray& tests) {
    QJsonObject run;
    QJsonObject machine;
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (it.key().startsWith(MachinePrefix))
            machine[it.key().mid(MachinePrefix.size())] = it.value();
        else
            run[it.key()] = it.value();
    }
    run[MachineMember] = machine;
    run[TestsMember] = tests;
    return run;
}
