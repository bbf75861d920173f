#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

// A one-line edit that reports when the focus leaves it for another control of its own window;
// losing the focus to another window (a message box, another program) is not leaving it.
class DriveEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void exited(Qt::FocusReason reason);

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        const QWidget* next = QApplication::focusWidget();
        if (next != nullptr && next != this && next->window() == window()) emit exited(event->reason());
    }
};
