#pragma once

// The main window as a whole: painting, the message queue and closing.
class WindowFrame {
public:
    virtual ~WindowFrame() = default;
    // Paints the whole window before returning.
    virtual void RepaintNow() = 0;
    // Handles every pending event (clicks, repaints, finished workers) and returns.
    virtual void ProcessMessages() = 0;
    // Asks the window to close; the close goes through the window's close query.
    virtual void Close() = 0;
};
