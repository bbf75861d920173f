#pragma once

// A control of the main window that the program's logic reaches: one of the window's own, or one of the
// three of a test's row, the rows numbered from 0 in run order.
class Control {
public:
    enum Kind {
        // the total row, its hidden tick-all state, the buttons and the status line
        TotalCaption,
        TotalResult,
        AllTestsToggle,
        StartButton,
        ReportButton,
        StopButton,
        StatusLine,
        // separator bars, top to bottom (TotalEdge is a flat bar along TotalSeparator)
        MenuSeparator,
        CpuSeparator,
        DrawingSeparator,
        TotalSeparator,
        TotalEdge,
        StatusSeparator,
        // what the drawing tests draw on
        DrawingSurface,
        ScrollBox,
        // menus and their commands
        SettingMenu,
        ResultsMenu,
        HelpMenu,
        EnvironmentCommand,
        CheckAllCommand,
        ClearAllCommand,
        ExitCommand,
        CompareRunsCommand,
        AllCoresCommand,
        ManualCommand,
        VersionCommand,
        // a test row's check box, caption label and result label
        RowCheckBox,
        RowCaption,
        RowResult,
    };

    // Implicit, so that Control::StartButton stands for the control itself.
    constexpr Control(Kind kind) : kind_(kind) {}  // NOLINT(google-explicit-constructor)
    static constexpr Control OfRow(Kind part, int row) { return Control(part, row); }

    constexpr Kind Which() const { return kind_; }
    // The test row of a row control; -1 for the window's own controls.
    constexpr int Row() const { return row_; }
    constexpr bool IsRowControl() const { return row_ >= 0; }

    constexpr bool operator==(const Control&) const = default;
    // An order for maps of controls.
    constexpr bool operator<(const Control& other) const {
        return kind_ != other.kind_ ? kind_ < other.kind_ : row_ < other.row_;
    }

private:
    constexpr Control(Kind kind, int row) : kind_(kind), row_(row) {}

    Kind kind_;
    int row_ = -1;
};

enum class FontColor { WindowText, Black, Blue, Red };
