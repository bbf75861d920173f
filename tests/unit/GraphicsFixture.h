/*
 * Runs one chosen drawing test against the fake platform and gives access to the TestTime kept
 * under the same caption. A caption such as "Circle" leads Run to the routine and Record to the
 * matching entry in the shared store, so a test can call one and then look at the other. The free
 * functions build the log entries expected when the stage's controls are hidden or shown.
 */
#pragma once

#include "core/RunState.h"
#include "core/graphics/GraphicsRoutines.h"
#include "fake/FakePlatform.h"

#include <QStringList>

#include <map>

// The drawing tests on the fake platform, picked by their captions.
struct GraphicsFixture {
    FakePlatform fake;
    RunState store;
    Random random;
    // Built from fake, store and random, so it is declared after them: members are initialised in
    // declaration order.
    GraphicsRoutines tests{fake.window, fake.clock, fake.drawing, store, random};

    void Run(const QString& test) {
        const std::map<QString, void (GraphicsRoutines::*)()> routines{
            {QStringLiteral("Quadrangle"), &GraphicsRoutines::QuadrangleTest},
            {QStringLiteral("Circle"), &GraphicsRoutines::CircleTest},
            {QStringLiteral("Triangle"), &GraphicsRoutines::TriangleTest},
            {QStringLiteral("Text"), &GraphicsRoutines::TextTest},
            {QStringLiteral("Scroll"), &GraphicsRoutines::ScrollTest},
        };
        (tests.*routines.at(test))();
    }
    TestTime& Record(const QString& test) {
        const std::map<QString, TestId> records{
            {QStringLiteral("Quadrangle"), TestId::Quadrangle}, {QStringLiteral("Circle"), TestId::Circle},
            {QStringLiteral("Triangle"), TestId::Triangle},     {QStringLiteral("Text"), TestId::Text},
            {QStringLiteral("Scroll"), TestId::Scroll},
        };
        // at() throws std::out_of_range for a caption that is not in the map, here and in Run.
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

// One entry for each name in list order, such as "visible CpuSeparator=off" for false.
inline QStringList VisibleEntries(bool visible) {
    QStringList entries;
    for (const QString& name : StageControlNames())
        entries << QStringLiteral("visible %1=%2").arg(name, visible ? QStringLiteral("on") : QStringLiteral("off"));
    return entries;
}
