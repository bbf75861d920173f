#pragma once

#include "ports/files/Desktop.h"

#include <QPointer>
#include <QTextBrowser>

// The desktop with the user manual shown in a window of the program's own (a text browser), so that Help
// works without a web browser; every other file (a help file beside the program, the report) still goes
// to the desktop's handler.
class ManualViewer : public Desktop {
public:
    ManualViewer(Desktop& desktop, QWidget* owner) : desktop_(desktop), owner_(owner) {}
    QString ExecutablePath() const override { return desktop_.ExecutablePath(); }
    bool OpenFile(const QString& localPath) override;
    bool MayWriteBesideExecutable() const override { return desktop_.MayWriteBesideExecutable(); }
    QString DataFolder() override { return desktop_.DataFolder(); }
    QStringList ManualPaths() const override { return desktop_.ManualPaths(); }

    // The manual's window once Help has shown it.
    QTextBrowser* Window() const { return browser_; }

private:
    Desktop& desktop_;
    QWidget* owner_;
    QPointer<QTextBrowser> browser_;
};
