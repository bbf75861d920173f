#pragma once

#include "ports/files/WorkLocationPorts.h"
#include "ports/machine/UserFacts.h"
#include "ports/ui/MessageBoxes.h"
#include "ports/ui/SettingsDialogView.h"

#include <QMap>
#include <QString>

// The settings dialog's behaviour: it loads the stored settings, checks the work location when the
// focus leaves it, handles Enter in the fields, and stores the three values with OK.
// Each handler runs whole or ends at an error of the store, whose text is then shown.
class SettingsDialogLogic : public SettingsDialogEvents {
public:
    SettingsDialogLogic(SettingsDialogView& view, MessageBoxes& boxes, WorkLocationPorts location,
                        const UserFacts& user);

    void Created();
    void Deactivated() override;
    void WorkDriveExit() override;
    void KeyPress(DialogField field, QChar& key) override;
    void WorkDriveKeyPress(QChar& key);
    void YourNameKeyPress(QChar& key);
    void PcNameKeyPress(QChar& key);
    void FolderClick() override;
    void OkClick() override;
    void CancelClick() override;

    // The work location as the dialog last read it; a rejected one is put back to it.
    QString shownWorkDrive;

private:
    void LoadSettings();
    void CheckDevice();
    DriveKind DriveTypeOf(const QString& text) const;
    void ChooseFolder();
    // Whether the folder may hold the work files; says why not when it may not.
    bool FolderAccepted(const QString& folder);
    // The folder the drive of the field's text stands for: the one chosen in this showing, else the stored.
    QString FolderOf(const QString& text) const;
    void ShowFolder();

    MessageBoxes& boxes_;
    WorkLocationPorts location_;
    SettingsDialogView& view_;
    const QString uiOwner_;
    // Letters mapped onto folders with "Folder..." in this showing; stored with OK, forgotten otherwise.
    QMap<QChar, QString> chosenFolders_;
};
