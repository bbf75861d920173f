#include "fake/ControlNames.h"

#include "core/TestCatalog.h"

#include <array>

namespace {

// The window's own controls, in the order of Control::Kind.
constexpr std::array WindowNames{
    "TotalCaption",    "TotalResult", "AllTestsToggle",     "StartButton",        "ReportButton",
    "StopButton",      "StatusLine",  "MenuSeparator",      "CpuSeparator",       "DrawingSeparator",
    "TotalSeparator",  "TotalEdge",   "StatusSeparator",    "DrawingSurface",     "ScrollBox",
    "SettingMenu",     "ResultsMenu", "HelpMenu",           "EnvironmentCommand", "CheckAllCommand",
    "ClearAllCommand", "ExitCommand", "CompareRunsCommand", "AllCoresCommand",    "ManualCommand",
    "VersionCommand",
};
static_assert(WindowNames.size() == Control::RowCheckBox);

QString RowPartName(Control::Kind part) {
    switch (part) {
    case Control::RowCheckBox: return QStringLiteral("check");
    case Control::RowCaption: return QStringLiteral("caption");
    default: return QStringLiteral("result");
    }
}

}  // namespace

// A test row's controls are named by the test's key: "integer.check", "integer.caption", "integer.result".
QString ControlName(Control control) {
    if (const TestEntry* test = TestOfControl(control))
        return QString::fromLatin1(test->key) + QLatin1Char('.') + RowPartName(control.Which());
    return QString::fromLatin1(WindowNames[static_cast<std::size_t>(control.Which())]);
}
