#pragma once

#include "core/ResultStore.h"
#include "core/graphics/GraphicsTests.h"
#include "fake/FakePlatform.h"

#include <QStringList>

#include <map>

// The drawing tests on the fake platform, picked by their captions.
struct GraphicsFixture {
    FakePlatform fake;
    ResultStore store;
    Random random;
    GraphicsTests tests{fake.platform, store, random};

    void Run(const QString& test) {
        const std::map<QString, void (GraphicsTests::*)()> routines{
            {QStringLiteral("Quadrangle"), &GraphicsTests::SquareTest},
            {QStringLiteral("Circle"), &GraphicsTests::CircleTest},
            {QStringLiteral("Triangle"), &GraphicsTests::TriangleTest},
            {QStringLiteral("Text"), &GraphicsTests::TextTest},
            {QStringLiteral("Scroll"), &GraphicsTests::ScrollTest},
        };
        (tests.*routines.at(test))();
    }
    TTestTime& Record(const QString& test) {
        const std::map<QString, TTestTime ResultStore::*> records{
            {QStringLiteral("Quadrangle"), &ResultStore::SquareTime}, {QStringLiteral("Circle"), &ResultStore::CircleTime},
            {QStringLiteral("Triangle"), &ResultStore::TriangleTime}, {QStringLiteral("Text"), &ResultStore::TextTime},
            {QStringLiteral("Scroll"), &ResultStore::ScrollTime},
        };
        return store.*records.at(test);
    }
};

// The controls the stage hides and shows, in their order, as the log names them.
inline QStringList StageControlNames() {
    return {"Panel2",    "Panel3",    "Panel5",    "Panel6",    "Panel7",    "Panel8",    "BAll",
            "BRep",      "BStop",     "N1",        "N2",        "N3",        "CheckBox1", "CheckBox2", "CheckBox3",
            "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10"};
}

inline QStringList VisibleEntries(bool visible) {
    QStringList entries;
    for (const QString& name : StageControlNames())
        entries << QStringLiteral("visible %1=%2").arg(name, visible ? QStringLiteral("on") : QStringLiteral("off"));
    return entries;
}
