#pragma once

#include "ports/ui/MessageBoxes.h"
#include "ports/ui/ProgressOutput.h"

// Message boxes as lines of the progress output; an error box is remembered for the exit code.
class ConsoleBoxes : public MessageBoxes {
public:
    explicit ConsoleBoxes(ProgressOutput& console) : console_(console) {}
    void Show(const QString& text, BoxIcon icon) override {
        if (icon == BoxIcon::Error) {
            errorShown_ = true;
            return console_.Error(QStringLiteral("TAVORN Lite: ") + text);
        }
        console_.Note(text);
    }
    bool ErrorShown() const { return errorShown_; }

private:
    ProgressOutput& console_;
    bool errorShown_ = false;
};
