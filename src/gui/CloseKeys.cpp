#include "gui/CloseKeys.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace {

// Escape that closes a drop-down list reaches the window's shortcut as well, once the list has gone:
// a list hidden in the handling of the current event marks that Escape as spent.
class ClosedPopups : public QObject {
public:
    ClosedPopups() { qApp->installEventFilter(this); }
    bool JustClosed() const { return justClosed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->windowType() == Qt::Popup && !justClosed_) {
            justClosed_ = true;
            QTimer::singleShot(0, this, [this] { justClosed_ = false; });
        }
        return false;
    }

private:
    bool justClosed_ = false;
};

}  // namespace

void CloseOnKeys(QWidget& window) {
    static ClosedPopups* const closedPopups = new ClosedPopups;  // lives as long as the application's filters
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        QObject::connect(new QShortcut(key, &window), &QShortcut::activated, &window, [&window] {
            if (QWidget* popup = QApplication::activePopupWidget()) return void(popup->close());
            if (!closedPopups->JustClosed()) window.close();
        });
}
