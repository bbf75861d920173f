/*
 * Shows a modal message with a single OK button and returns once it is dismissed; icons other than
 * Error and Information appear as none.
 */
#include "gui/QtMessageBoxes.h"

#include <QMessageBox>

void QtMessageBoxes::Show(const QString& text, BoxIcon icon) {
    const QMessageBox::Icon shown = icon == BoxIcon::Error         ? QMessageBox::Critical
                                    : icon == BoxIcon::Information ? QMessageBox::Information
                                                                   : QMessageBox::NoIcon;
    QMessageBox box(shown, QStringLiteral("TAVORN Lite"), text, QMessageBox::Ok, owner_);
    box.exec();
}
