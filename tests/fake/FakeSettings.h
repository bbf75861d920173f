#pragma once

#include "platform/SettingsStore.h"

#include <QMap>

// Stored settings keyed "section/name".
class FakeSettings : public SettingsStore {
public:
    QString ReadString(const QString& section, const QString& name, const QString& fallback) const override {
        return values.value(section + QLatin1Char('/') + name, fallback);
    }
    void WriteString(const QString& section, const QString& name, const QString& value) override {
        values[section + QLatin1Char('/') + name] = value;
    }
    QMap<QString, QString> values;
};
