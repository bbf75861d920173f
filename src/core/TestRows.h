/*
 * Ties each test's check box, caption and result controls to the ResultStore member that holds its
 * time, in one compile-time table. The record is a pointer to member, so a row needs no store: the
 * caller applies it to the one at hand. RowOfCaption leads back from a caption to its row.
 */
#pragma once

#include "core/ResultStore.h"
#include "ports/ui/Control.h"

#include <array>

// The ten tests in run order, with the controls and the record that belong to each.
struct TestRow {
    Control checkBox;
    Control caption;
    Control result;
    TTestTime ResultStore::*record;
};

inline constexpr std::array<TestRow, 10> TestRows{{
    {Control::CheckBox1, Control::LCalc, Control::KCalc, &ResultStore::CalcTime},
    {Control::CheckBox2, Control::LTrig, Control::KTrig, &ResultStore::TrigTime},
    {Control::CheckBox3, Control::LSquare, Control::KSquare, &ResultStore::SquareTime},
    {Control::CheckBox4, Control::LCircle, Control::KCircle, &ResultStore::CircleTime},
    {Control::CheckBox5, Control::LTriangle, Control::KTriangle, &ResultStore::TriangleTime},
    {Control::CheckBox6, Control::LText, Control::KText, &ResultStore::TextTime},
    {Control::CheckBox7, Control::LScroll, Control::KScroll, &ResultStore::ScrollTime},
    {Control::CheckBox8, Control::LMemory, Control::KMemory, &ResultStore::MemoryTime},
    {Control::CheckBox9, Control::LWrite1, Control::KWrite3, &ResultStore::WriteTime},
    {Control::CheckBox10, Control::LRead1, Control::KRead3, &ResultStore::ReadTime},
}};

// The pointer leads into the constant table and needs no release. A control that is no row's
// caption, such as CheckBox1, gives nullptr.
inline const TestRow* RowOfCaption(Control caption) {
    for (const TestRow& row : TestRows)
        if (row.caption == caption) return &row;
    return nullptr;
}
