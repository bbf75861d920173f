#pragma once

#include <QString>

enum class BoxIcon { None, Information, Error };

// Every message box of the program: modal, titled with the application title, one OK button.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void Show(const QString& text, BoxIcon icon) = 0;
};
