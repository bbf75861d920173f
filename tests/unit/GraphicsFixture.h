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
    GraphicsTests tests{fake.window, fake.clock, fake.drawing, store, random};

    void Run(const QString& test) {
        const std::map<QString, void (GraphicsTests::*)()> routines{
            {QStringLiteral("Quadrangle"), &GraphicsTests::QuadrangleTest},
            {QStringLiteral("Circle"), &GraphicsTests::CircleTest},
            {QStringLiteral("Triangle"), &GraphicsTests::TriangleTest},
            {QStringLiteral("Text"), &GraphicsTests::TextTest},
            {QStringLiteral("Scroll"), &GraphicsTests::ScrollTest},
        };
        (tests.*routines.at(test))();
    }
    TestTime& Record(const QString& test) {
        const std::map<QString, TestId> records{
            {QStringLiteral("Quadrangle"), TestId::Quadrangle}, {QStringLiteral("Circle"), TestId::Circle},
            {QStringLiteral("Triangle"), TestId::Triangle},     {QStringLiteral("Text"), TestId::Text},
            {QStringLiteral("Scroll"), TestId::Scroll},
        };
        return store.Time(records.at(test));
    }
};

// The controls the stage hides and shows, in their order, as the log names them.
inline QStringList StageControlNames() {
    return {"CpuSeparator",  "DrawingSeparator", "TotalSeparator", "StatusSeparator", "TotalEdge",
            "MenuSeparator", "StartButton",      "ReportButton",   "StopButton",      "SettingMenu",
            "HelpMenu",      "ResultsMenu",      "integer.check",  "float.check",     "quadrangle.check",
            "circle.check",  "triangle.check",   "text.check",     "scroll.check",    "memory.check",
            "write.check",   "read.check"};
}

inline QStringList VisibleEntries(bool visible) {
    QStringList entries;
    for (const QString& name : StageControlNames())
        entries << QStringLiteral("visible %1=%2").arg(name, visible ? QStringLiteral("on") : QStringLiteral("off"));
    return entries;
}
