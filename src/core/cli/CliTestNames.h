#pragma once

#include <QString>

#include <array>

// The tests by the names the command line knows them, in run order (the index is the test row).
struct CliTestName {
    const char* option;  // the name --tests takes
    const char* title;   // as the report labels the test
};

inline constexpr std::array<CliTestName, 10> CliTestNames{{
    {"integer", "Integer"},
    {"float", "Float"},
    {"quadrangle", "Quadrangle"},
    {"circle", "Circle"},
    {"triangle", "Triangle"},
    {"text", "Text"},
    {"scroll", "Scroll"},
    {"memory", "Memory"},
    {"write", "HDD Write"},
    {"read", "HDD Read"},
}};

// The drawing tests need a display to draw on.
inline constexpr bool IsDrawingTest(int row) { return row >= 2 && row <= 6; }

inline QString TestTitle(int row) { return QString::fromLatin1(CliTestNames.at(static_cast<std::size_t>(row)).title); }
