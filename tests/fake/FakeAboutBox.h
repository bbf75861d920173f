#pragma once

#include "fake/EventLog.h"
#include "ports/ui/AboutBox.h"

// Records what the about box was given instead of showing it.
class FakeAboutBox : public AboutBox {
public:
    explicit FakeAboutBox(EventLog& log) : log_(log) {}
    void Execute(const QString& productName, const QString& version, const QString& comment) override {
        log_.Add(QStringLiteral("about %1|%2|%3").arg(productName, version, comment));
    }

private:
    EventLog& log_;
};
