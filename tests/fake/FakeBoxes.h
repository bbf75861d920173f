#pragma once

#include "fake/EventLog.h"
#include "ports/ui/MessageBoxes.h"

#include <functional>

class FakeBoxes : public MessageBoxes {
public:
    explicit FakeBoxes(EventLog& log) : log_(log) {}
    void Show(const QString& text, BoxIcon icon) override {
        const char* kind = icon == BoxIcon::Error ? "error" : icon == BoxIcon::Information ? "info" : "plain";
        log_.Add(QStringLiteral("box %1 %2").arg(QLatin1String(kind), text));
        if (onShow) onShow();
    }
    std::function<void()> onShow;

private:
    EventLog& log_;
};
