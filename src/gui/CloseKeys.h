#pragma once

class QWidget;

// Escape and Ctrl+W close the window. While a drop-down list or menu of the window is open, Escape closes
// only that: the list is a popup, not the active window, so the window's shortcut would see the key first.
void CloseOnKeys(QWidget& window);
