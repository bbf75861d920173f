#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>

// A run's own members as CSV cells, column name -> text: the history object's members by name and
// "machine.<member>" for the machine's facts; the tests are left to the layout that holds them.
QMap<QString, QString> RunMemberCells(const QJsonObject& run);

// The inverse: a run object of such cells and the given test objects. The cells stay text, which
// RunFromJson reads as numbers where it expects them.
QJsonObject RunObjectOfCells(const QMap<QString, QString>& cells, const QJsonArray& tests);

// A JSON value as the text of a cell; numbers keep every digit they need to be read back unchanged.
QString CellText(const QJsonValue& value);
