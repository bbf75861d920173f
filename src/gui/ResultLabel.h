#pragma once

#include <QLabel>

// A right-aligned label that keeps its right edge while its text grows to the left. A screen reader names
// it after its test and its value.
class ResultLabel : public QLabel {
public:
    QString caption;

    ResultLabel(QWidget* parent, int left, int top, int width, int height)
        : QLabel(parent), right_(left + width), minimumWidth_(width) {
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setGeometry(left, top, width, height);
    }
    void setResult(const QString& text) {
        setText(text);
        setAccessibleName(caption + QStringLiteral(": ") + text);
        const int width = std::max(minimumWidth_, sizeHint().width());
        setGeometry(right_ - width, y(), width, height());
    }

private:
    int right_;
    int minimumWidth_;
};
