/*
 * Keeps the window's geometry in plain fields, so a test can preset them and read them back. Every
 * setter stores its value first and then passes through Call, which logs a line and runs the
 * test's hook. The hook therefore sees the new state, and an exception thrown there leaves both
 * the change and the log line in place. The getters are not logged.
 */
#pragma once

#include "fake/EventLog.h"
#include "ports/drawing/StageWindow.h"

#include <functional>

// The main window's geometry on a 1024 x 768 screen; outer size = client size + frame, caption and menu.
class FakeStage : public StageWindow {
public:
    explicit FakeStage(EventLog& log) : log_(log) {}

    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    int Width() const override { return width; }
    int Height() const override { return height; }
    void SetLeft(int value) override { Record(QStringLiteral("left"), left = value); }
    void SetTop(int value) override { Record(QStringLiteral("top"), top = value); }
    void SetWidth(int value) override { Record(QStringLiteral("width"), width = value); }
    void SetHeight(int value) override { Record(QStringLiteral("height"), height = value); }
    int ClientWidth() const override { return width - FrameWidth; }
    int ClientHeight() const override { return height - FrameHeight; }
    void SetStayOnTop(bool on) override {
        stayOnTop = on;
        Call(on ? QStringLiteral("stage ontop=on") : QStringLiteral("stage ontop=off"));
    }
    void WaitForDisplay() override { Call(QStringLiteral("stage wait")); }

    static constexpr int FrameWidth = 6;
    static constexpr int FrameHeight = 48;

    int screenWidth = 1024;
    int screenHeight = 768;
    int width = 492 + FrameWidth;
    int height = 327 + FrameHeight;
    // The starting position centres the 498 x 375 window: (1024 - 498) / 2 is 263, and (768 - 375)
    // / 2 is 196 after rounding down. A later change of size or screen does not move it.
    int left = (1024 - 498) / 2;
    int top = (768 - 375) / 2;
    bool stayOnTop = false;
    // Runs after every logged call with its log line; a test can move the clock or fail there.
    std::function<void(const QString&)> onCall;

private:
    void Record(const QString& name, int value) { Call(QStringLiteral("stage %1=%2").arg(name).arg(value)); }
    void Call(const QString& entry) {
        log_.Add(entry);
        if (onCall) onCall(entry);
    }

    EventLog& log_;
};
