#pragma once

#include "ports/ui/SettingsDialogView.h"

#include <QDialog>

class DriveEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog "A setup of an environment" with every control of its window definition.
// Neither button is a default or cancel button: Enter presses only a button that has the focus,
// Escape presses nothing. Beside the original controls, "Folder..." maps the work drive's letter onto a
// folder chosen in a folder dialog, and a line under the drive field shows the drive's folder.
class QtSettingsDialog : public QDialog, public SettingsDialogView {
    Q_OBJECT

public:
    explicit QtSettingsDialog(QWidget* owner);

    void SetEvents(SettingsDialogEvents* events) override { events_ = events; }
    QString Text(DialogField field) const override;
    void SetText(DialogField field, const QString& text) override;
    void SetFocus(DialogField field) override;
    QString ChooseFolder(const QString& start) override;
    void ShowFolder(const QString& folder) override;
    void RepaintNow() override;
    DialogResult ShowModal() override;
    void End(DialogResult result) override;

    QLineEdit* Field(DialogField field) const;
    void CentreOnScreen();

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLabels();
    void BuildFields();
    void BuildButtons();
    void DrvExited(Qt::FocusReason reason);

    SettingsDialogEvents* events_ = nullptr;
    DriveEdit* drv_ = nullptr;
    QLineEdit* yName_ = nullptr;
    QLineEdit* pcName_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* folder_ = nullptr;
    QLabel* folderLine_ = nullptr;
    bool dropNextPress_ = false;
};
