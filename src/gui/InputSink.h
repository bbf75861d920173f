#pragma once

#include <QObject>

// While installed on the application, every mouse, key, wheel and touch event is dropped before it
// reaches a window or a control.
class InputSink : public QObject {
public:
    void Install();
    // Takes in what the display server sent until now, drops the input among it, and uninstalls;
    // nothing when not installed.
    void DrainAndRemove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool installed_ = false;
};
