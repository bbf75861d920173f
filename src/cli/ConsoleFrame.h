#pragma once

#include "ports/ui/WindowFrame.h"

#include <functional>

// The window frame for a run without a window: the window's own message handling (the CPU tests' workers
// report through it), and a pending stop signal pressed like the Stop button each time messages are
// handled, so that a run stops at its next stop point.
class ConsoleFrame : public WindowFrame {
public:
    ConsoleFrame(WindowFrame& window, std::function<bool()> interrupted)
        : window_(window), interrupted_(std::move(interrupted)) {}
    std::function<void()> onInterrupt;

    void RepaintNow() override { window_.RepaintNow(); }
    void ProcessMessages() override;
    void Close() override { window_.Close(); }

private:
    WindowFrame& window_;
    std::function<bool()> interrupted_;
};
