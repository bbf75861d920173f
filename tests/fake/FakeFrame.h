#pragma once

#include "fake/EventLog.h"
#include "fake/FakeThreads.h"
#include "ports/ui/WindowFrame.h"

#include <functional>

// Message processing delivers finished workers and then runs the test's hook, where a test can click.
class FakeFrame : public WindowFrame {
public:
    FakeFrame(EventLog& log, FakeThreads& threads) : log_(log), threads_(threads) {}
    void RepaintNow() override { log_.Add(QStringLiteral("repaint")); }
    void ProcessMessages() override {
        log_.Add(QStringLiteral("process"));
        threads_.DeliverFinished();
        if (onProcessMessages) onProcessMessages();
    }
    void Close() override {
        log_.Add(QStringLiteral("close"));
        if (!canClose || canClose()) closed = true;
    }

    std::function<void()> onProcessMessages;
    std::function<bool()> canClose;
    bool closed = false;

private:
    EventLog& log_;
    FakeThreads& threads_;
};
