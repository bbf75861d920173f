#pragma once

#include <QChar>
#include <QString>

// The settings dialog "A setup of an environment": its three fields and how it ends.
enum class DialogField { WorkDrive, YourName, PcName };
enum class DialogResult { OK, Cancel };

// The dialog's event handlers, which its window calls.
class SettingsDialogEvents {
public:
    virtual ~SettingsDialogEvents() = default;
    // The focus left the work drive field for another control of the dialog (not for another window).
    virtual void WorkDriveExit() = 0;
    // A character typed into a field; the handler sets it to QChar() to drop it.
    virtual void KeyPress(DialogField field, QChar& key) = 0;
    // "Folder...": the user chooses the folder the work drive's letter stands for.
    virtual void FolderClick() = 0;
    virtual void OkClick() = 0;
    virtual void CancelClick() = 0;
    // The dialog has ended (OK, Cancel or the close box) and is still on the screen.
    virtual void Deactivated() = 0;
};

class SettingsDialogView {
public:
    virtual ~SettingsDialogView() = default;
    virtual void SetEvents(SettingsDialogEvents* events) = 0;
    virtual QString Text(DialogField field) const = 0;
    virtual void SetText(DialogField field, const QString& text) = 0;
    virtual void SetFocus(DialogField field) = 0;
    // Asks for a folder with the desktop's folder dialog, opened at `start`; empty when the user cancels.
    virtual QString ChooseFolder(const QString& start) = 0;
    // The line under the work drive field: the folder the drive stands for (empty: none).
    virtual void ShowFolder(const QString& folder) = 0;
    // Paints the whole dialog before returning.
    virtual void RepaintNow() = 0;
    // Shows the dialog modally, centred on the screen; returns once it has ended.
    virtual DialogResult ShowModal() = 0;
    // Ends the modal showing; Deactivated is called before the window goes.
    virtual void End(DialogResult result) = 0;
};
