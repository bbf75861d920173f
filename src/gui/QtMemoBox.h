#pragma once

#include "ports/drawing/MemoBox.h"

#include <QObject>

class QPlainTextEdit;
class QtMainWindow;

// The window's "Memo" box (a read-only QPlainTextEdit). Each change is painted and on the screen before the
// call returns, through the window's immediate update, without handling any other event.
class QtMemoBox : public QObject, public MemoBox {
public:
    explicit QtMemoBox(QtMainWindow& window);

    void Place(int left, int top, int width, int height) override;
    void SetAlign(MemoAlign align) override;
    void SetFontSize(int points) override;
    void Clear() override;
    void AppendLine(const QString& line) override;
    void ScrollPicture(int dx, int dy) override;
    void Refresh() override;

protected:
    // Keeps the box aligned while the client area changes size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyAlign();
    void ShowNow();

    QPlainTextEdit& edit_;
    QWidget& client_;
    MemoAlign align_ = MemoAlign::Client;
    int chars_ = 0;  // as the box counts them: a line break is two
};
