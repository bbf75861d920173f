#pragma once

#include "fake/EventLog.h"
#include "ports/drawing/MemoBox.h"

#include <stdexcept>

// A text box that keeps its text as the platform box counts it (a line break is CR LF) and logs every call.
class FakeMemo : public MemoBox {
public:
    explicit FakeMemo(EventLog& log) : log_(log) {}

    void Place(int left, int top, int width, int height) override {
        log_.Add(QStringLiteral("memo place %1,%2,%3,%4").arg(left).arg(top).arg(width).arg(height));
    }
    void SetAlign(MemoAlign value) override {
        align = value;
        log_.Add(value == MemoAlign::Client ? QStringLiteral("memo align client")
                                            : QStringLiteral("memo align bottom"));
    }
    void SetFontSize(int points) override {
        fontSize = points;
        log_.Add(QStringLiteral("memo font %1").arg(points));
    }
    void Clear() override {
        text.clear();
        log_.Add(QStringLiteral("memo clear"));
    }
    void AppendLine(const QString& line) override {
        if (++appends_ == failAtAppend) throw std::runtime_error("append failed");
        text += line + QStringLiteral("\r\n");
        longest = std::max(longest, static_cast<int>(text.size()));
        log_.Add(QStringLiteral("memo append ") + line);
    }
    void ScrollPicture(int dx, int dy) override { log_.Add(QStringLiteral("memo scroll %1,%2").arg(dx).arg(dy)); }
    void Refresh() override { log_.Add(QStringLiteral("memo refresh")); }

    QString text;
    int longest = 0;  // the most characters the box has held
    int fontSize = 0;
    MemoAlign align = MemoAlign::Client;
    // Raises an error instead of appending the line with this number (1 is the first); 0 never.
    int failAtAppend = 0;

private:
    EventLog& log_;
    int appends_ = 0;
};
