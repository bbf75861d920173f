#pragma once

#include <QWidget>

// A product name drawn large over a grey shadow and a white highlight.
class ShadowTitle : public QWidget {
public:
    explicit ShadowTitle(QWidget* parent);
    void SetText(const QString& text);
    QString Text() const { return text_; }
    QSize sizeHint() const override;

    static const QColor ShadowColor;
    static const QColor HighlightColor;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};
