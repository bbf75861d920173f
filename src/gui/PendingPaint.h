#pragma once

class QWidget;

// Paints every pending update of the widget's window and puts it on the screen now, without handling any
// other event: what a window's immediate update does.
void PaintPendingUpdates(QWidget& widget);
