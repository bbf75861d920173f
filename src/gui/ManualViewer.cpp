/*
 * Shows manual paths in a single reused text browser window and passes other paths to the wrapped
 * desktop.
 */
#include "gui/ManualViewer.h"

#include "gui/CloseKeys.h"

#include <QFileInfo>
#include <QUrl>

bool ManualViewer::OpenFile(const QString& localPath) {
    if (!desktop_.ManualPaths().contains(localPath)) return desktop_.OpenFile(localPath);
    if (!QFileInfo(localPath).isReadable()) return false;
    if (browser_.isNull()) {
        browser_ = new QTextBrowser(owner_);
        browser_->setWindowFlag(Qt::Window);
        browser_->setObjectName(QStringLiteral("ManualViewer"));
        // Closing deletes the window, which nulls the QPointer, so the next call builds a new one.
        browser_->setAttribute(Qt::WA_DeleteOnClose);
        browser_->setOpenExternalLinks(true);  // web links to the browser; the manual's own links stay here
        browser_->resize(760, 600);
        CloseOnKeys(*browser_);
    }
    browser_->setSource(QUrl::fromLocalFile(localPath));
    // Read after setSource, since the title comes from the loaded document.
    browser_->setWindowTitle(browser_->documentTitle());
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
    return true;
}
