#pragma once

#include "ports/PlatformError.h"
#include "ports/files/SettingsStore.h"

#include <QMap>

// Stored settings keyed "section/name".
class FakeSettings : public SettingsStore {
public:
    QString ReadString(const QString& section, const QString& name, const QString& fallback) const override {
        FailIfChosen(name);
        return values.value(section + QLatin1Char('/') + name, fallback);
    }
    void WriteString(const QString& section, const QString& name, const QString& value) override {
        FailIfChosen(name);
        values[section + QLatin1Char('/') + name] = value;
    }
    QMap<QString, QString> values;
    // A value name whose reading and writing fail, as a value of the wrong type does.
    QString failing;

private:
    void FailIfChosen(const QString& name) const {
        if (!failing.isEmpty() && name == failing) throw PlatformError(22, QStringLiteral("bad value %1").arg(name));
    }
};
