#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>

#include <algorithm>

// A one-line edit that reports when the focus leaves it for another control of its own window;
// losing the focus to another window (a message box, another program) is not leaving it.
// Typing stops at three characters, but a longer text the program puts in is shown whole: the limit
// grows to hold it and shrinks back as the user shortens it.
class DriveEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int TypedLength = 3;

    explicit DriveEdit(QWidget* parent) : QLineEdit(parent) {
        setMaxLength(TypedLength);
        connect(this, &QLineEdit::textEdited, this, [this] { FitLimit(); });
    }
    void ShowText(const QString& text) {
        setMaxLength(std::max(TypedLength, static_cast<int>(text.size())));
        setText(text);
    }

private:
    void FitLimit() { setMaxLength(std::max(TypedLength, static_cast<int>(text().size()))); }

signals:
    void exited(Qt::FocusReason reason);

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        const QWidget* next = QApplication::focusWidget();
        if (next != nullptr && next != this && next->window() == window()) emit exited(event->reason());
    }
};
