/*
 * Keeps the parent widget for message boxes as a plain, non-owning pointer.
 */
#pragma once

#include "ports/ui/MessageBoxes.h"

class QWidget;

class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget* owner) : owner_(owner) {}
    void Show(const QString& text, BoxIcon icon) override;

private:
    QWidget* owner_;
};
