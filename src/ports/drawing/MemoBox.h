#pragma once

#include <QString>

// How the box follows the client area: filling all of it, or docked to its bottom edge.
enum class MemoAlign { Client, Bottom };

// The multi-line text box "Memo": read-only, no wrapping, at most MemoBox::MaxChars characters (a line break
// counts two). Every call that changes the picture has it on the screen before it returns.
class MemoBox {
public:
    static constexpr int MaxChars = 64'512;

    virtual ~MemoBox() = default;

    virtual void Place(int left, int top, int width, int height) = 0;
    virtual void SetAlign(MemoAlign align) = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void Clear() = 0;
    // The line and a line break at the end of the text.
    virtual void AppendLine(const QString& line) = 0;
    // Moves the box's visible picture by (dx, dy) pixels as one block; the box repaints the uncovered strips.
    // Text, caret and the box's own scroll position stay.
    virtual void ScrollPicture(int dx, int dy) = 0;
    // Repaints the whole box at once.
    virtual void Refresh() = 0;
};
