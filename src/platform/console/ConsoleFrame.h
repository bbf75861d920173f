#pragma once

#include "platform/WindowFrame.h"

#include <functional>

// The window frame for a run without a window: the window's own message handling (the CPU tests' workers
// report through it), and a pending SIGINT or SIGTERM pressed like the Stop button each time messages are
// handled, so that a run stops at its next stop point.
class ConsoleFrame : public WindowFrame {
public:
    explicit ConsoleFrame(WindowFrame& window) : window_(window) {}
    std::function<void()> onInterrupt;

    void RepaintNow() override { window_.RepaintNow(); }
    void ProcessMessages() override;
    void Close() override { window_.Close(); }

private:
    WindowFrame& window_;
};
