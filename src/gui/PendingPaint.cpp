#include "gui/PendingPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// The window syncs its backing store on an update request; sending it (not posting) does that at once.
void PaintPendingUpdates(QWidget& widget) {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(widget.window(), &request);
}
