#pragma once

#include "ports/PlatformError.h"
#include "ports/machine/MachineRegistry.h"

#include <QMap>
#include <QStringList>
#include <QVariant>

#include <cerrno>

// Keys and values a test declares. Key paths and value names compare without regard to case, and
// a leading or trailing backslash does not matter, as in the registry. A value that is not a
// QString stands for a non-text value. Every open and close is recorded.
class FakeRegistry : public MachineRegistry {
public:
    void Set(const QString& key, const QString& name, const QVariant& value) {
        keys[Normal(key)][name.toLower()] = value;
    }
    void AddKey(const QString& key) { keys[Normal(key)]; }

    bool OpenKey(const QString& path) override {
        if (!open.isEmpty()) throw PlatformError(EBUSY, QStringLiteral("a key is still open: ") + open);
        calls << QStringLiteral("open ") + path;
        if (!keys.contains(Normal(path))) return false;
        open = Normal(path);
        return true;
    }
    QString ReadString(const QString& name) override {
        const QVariant value = keys[open].value(name.toLower());
        if (!value.isValid()) return QString();
        if (value.typeId() != QMetaType::QString)
            throw PlatformError(EINVAL, QStringLiteral("Invalid data type for '%1'").arg(name));
        return value.toString();
    }
    void CloseKey() override {
        calls << QStringLiteral("close");
        open.clear();
    }

    QMap<QString, QMap<QString, QVariant>> keys;
    QString open;
    QStringList calls;

private:
    static QString Normal(QString path) {
        if (path.startsWith(QLatin1Char('\\'))) path.remove(0, 1);
        if (path.endsWith(QLatin1Char('\\'))) path.chop(1);
        return path.toLower();
    }
};
