#pragma once

#include "ports/ui/MessageBoxes.h"
#include "ports/ui/ProgressOutput.h"

#include <functional>

// Message boxes as lines of the progress output; an error box is remembered for the exit code. The
// window's end-of-run message (which points at its Report button) is left out: the command line says
// what it did itself. `explain` turns an error's text into the lines the command line prints.
class ConsoleBoxes : public MessageBoxes {
public:
    ConsoleBoxes(ProgressOutput& console, std::function<bool()> takeRunEnd)
        : console_(console), takeRunEnd_(std::move(takeRunEnd)) {}
    std::function<QString(const QString&)> explain;

    void Show(const QString& text, BoxIcon icon) override {
        const bool runEnd = takeRunEnd_();
        if (icon == BoxIcon::Error) {
            errorShown_ = true;
            return console_.Error(QStringLiteral("TAVORN Lite: ") + (explain ? explain(text) : text));
        }
        if (!runEnd) console_.Note(text);
    }
    bool ErrorShown() const { return errorShown_; }

private:
    ProgressOutput& console_;
    std::function<bool()> takeRunEnd_;
    bool errorShown_ = false;
};
