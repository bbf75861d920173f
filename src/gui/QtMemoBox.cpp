#include "gui/QtMemoBox.h"

#include "gui/PendingPaint.h"
#include "gui/QtMainWindow.h"

#include <QEvent>
#include <QPlainTextEdit>

namespace {

constexpr int LineBreakChars = 2;

}  // namespace

// A windowed box covers the labels drawn on the window, so it lies above them.
QtMemoBox::QtMemoBox(QtMainWindow& window)
    : edit_(*static_cast<QPlainTextEdit*>(window.Widget(Control::ScrollBox))), client_(*window.Client()) {
    edit_.raise();
    client_.installEventFilter(this);
}

void QtMemoBox::Place(int left, int top, int width, int height) { edit_.setGeometry(left, top, width, height); }

void QtMemoBox::SetAlign(MemoAlign align) {
    align_ = align;
    ApplyAlign();
}

void QtMemoBox::SetFontSize(int points) {
    QFont font = edit_.font();
    font.setPointSize(points);
    edit_.setFont(font);
    ShowNow();
}

void QtMemoBox::Clear() {
    edit_.clear();
    chars_ = 0;
    ShowNow();
}

// A full box takes no more text; a line that does not fit whole is cut.
void QtMemoBox::AppendLine(const QString& line) {
    const int room = MaxChars - chars_ - LineBreakChars;
    if (room < 0) return;
    const QString fitting = line.left(room);
    edit_.appendPlainText(fitting);
    chars_ += static_cast<int>(fitting.size()) + LineBreakChars;
    ShowNow();
}

// The viewport moves its pixels within the window's surface and marks the uncovered strips for painting.
void QtMemoBox::ScrollPicture(int dx, int dy) {
    edit_.viewport()->scroll(dx, dy);
    ShowNow();
}

void QtMemoBox::Refresh() { edit_.repaint(); }

bool QtMemoBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &client_ && event->type() == QEvent::Resize) ApplyAlign();
    return QObject::eventFilter(watched, event);
}

void QtMemoBox::ApplyAlign() {
    if (align_ == MemoAlign::Client) return edit_.setGeometry(client_.rect());
    edit_.setGeometry(0, client_.height() - edit_.height(), client_.width(), edit_.height());
}

void QtMemoBox::ShowNow() { PaintPendingUpdates(edit_); }
