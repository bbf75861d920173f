#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPushButton>

inline bool IsEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Watches push buttons: Enter (either key) on the one that has the focus presses it, as Space does.
// Qt leaves Enter to a dialog's default button, and a main window has none.
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

    void Watch(QPushButton* button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || event->type() != QEvent::KeyPress || !IsEnterKey(static_cast<QKeyEvent*>(event)))
            return false;
        button->click();
        return true;
    }
};
