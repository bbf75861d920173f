#pragma once

#include "ports/ui/WindowFrame.h"

#include <QCoreApplication>

// The frame of a program without a window: nothing to paint or close, but its events are handled (the CPU
// tests' workers report through them).
class EventLoopFrame : public WindowFrame {
public:
    void RepaintNow() override {}
    void ProcessMessages() override { QCoreApplication::processEvents(); }
    void Close() override {}
};
