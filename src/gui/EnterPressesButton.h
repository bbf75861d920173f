#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPushButton>

inline bool IsEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Watches push buttons: Enter (either key) on the one that has the focus presses it, as Space does.
// Qt leaves Enter to a dialog's default button, and a main window has none. A held key presses once:
// its repeats would reach the button that has the focus next (Stop, once Start has started a run).
class EnterPressesButton : public QObject {
public:
    using QObject::QObject;

    void Watch(QPushButton* button) { button->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button == nullptr || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsEnterKey(key)) return false;
        if (!key->isAutoRepeat()) button->click();
        return true;
    }
};
