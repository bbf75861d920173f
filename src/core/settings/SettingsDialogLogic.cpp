/*
 * Drives the settings dialog: it loads the stored values into the fields, checks the work drive,
 * lets the user map a drive letter onto a folder, and stores everything on OK. Folders chosen in
 * the dialog wait in chosenFolders_, keyed by letter, and take precedence over the stored drive
 * map until OkClick writes them or Deactivated drops them. shownWorkDrive keeps the drive last
 * loaded, to which a rejected entry returns. Handlers that touch the settings or the drive map do
 * their work inside RunHandler.
 */
#include "core/settings/SettingsDialogLogic.h"

#include "core/HandlerErrors.h"
#include "core/settings/StoredSettings.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr char16_t CarriageReturn = 13;
const QString RootSuffix = QStringLiteral(":\\");
constexpr int RootLength = 3;

// Lower-case letters fail this test, so user input is upper-cased before it gets here.
bool IsDriveLetter(QChar letter) { return letter >= QLatin1Char('A') && letter <= QLatin1Char('Z'); }

QString NotADiskText() {
    return QCoreApplication::translate("SettingsDialogLogic", "HDD以外のデバイスが指定されました");
}

}  // namespace

// The registered owner is read once and serves as the default name in every later load.
SettingsDialogLogic::SettingsDialogLogic(SettingsDialogView& view, MessageBoxes& boxes, WorkLocationPorts location,
                                         const UserFacts& user)
    : boxes_(boxes), location_(location), view_(view), uiOwner_(user.RegisteredOwner()) {}

void SettingsDialogLogic::Created() {
    RunHandler(boxes_, [this] { LoadSettings(); });
}

void SettingsDialogLogic::Deactivated() {
    RunHandler(boxes_, [this] {
        // Cleared before loading, because LoadSettings ends in ShowFolder, which would otherwise
        // still show a folder chosen but never stored.
        chosenFolders_.clear();
        LoadSettings();
        view_.SetFocus(DialogField::WorkDrive);
    });
}

void SettingsDialogLogic::LoadSettings() {
    // The fields are blanked before the reads, so a read that raises leaves them empty and not
    // with the previous text.
    view_.SetText(DialogField::WorkDrive, QString());
    view_.SetText(DialogField::YourName, QString());
    view_.SetText(DialogField::PcName, QString());
    shownWorkDrive = location_.settings.ReadString(SectionLocate, ValueDrv, DefaultWorkDrive);
    const QString yourName = location_.settings.ReadString(SectionLocate, ValueYName, uiOwner_);
    const QString pcName = location_.settings.ReadString(SectionLocate, ValuePCName, QString());
    view_.SetText(DialogField::WorkDrive, shownWorkDrive);
    view_.SetText(DialogField::YourName, yourName);
    view_.SetText(DialogField::PcName, pcName);
    ShowFolder();
}

// The drive type comes from the store's drive map, whose reading may fail.
void SettingsDialogLogic::WorkDriveExit() {
    RunHandler(boxes_, [this] { CheckDevice(); });
}

// The root is upper-cased; a stored folder after it keeps its case, as Linux paths need it.
void SettingsDialogLogic::CheckDevice() {
    const QString text = view_.Text(DialogField::WorkDrive);
    // "c:\Work" becomes "C:\Work": only the first three characters are changed.
    view_.SetText(DialogField::WorkDrive, QLocale().toUpper(text.left(RootLength)) + text.mid(RootLength));
    view_.RepaintNow();
    // After a refusal the steps below still run, now on the restored drive, so the folder shown
    // matches the field again.
    if (DriveTypeOf(view_.Text(DialogField::WorkDrive)) != DriveKind::LocalDisk) {
        boxes_.Show(NotADiskText(), BoxIcon::None);
        view_.SetText(DialogField::WorkDrive, shownWorkDrive);
        view_.SetFocus(DialogField::WorkDrive);
    }
    const QString checked = view_.Text(DialogField::WorkDrive);
    // Completes a bare letter, "D" to "D:\". Only the two characters after the letter are
    // compared, so "D:\Work" keeps its folder.
    if (checked.mid(1, 2) != RootSuffix) view_.SetText(DialogField::WorkDrive, checked.left(1) + RootSuffix);
    ShowFolder();
    view_.RepaintNow();
}

// Only the first character names the drive; anything but A to Z stands for a blank, never a drive.
DriveKind SettingsDialogLogic::DriveTypeOf(const QString& text) const {
    if (text.isEmpty() || !IsDriveLetter(text.front())) return DriveKind::NoRoot;
    // A folder chosen in this dialog is not in the stored drive map yet, so it has to be looked up
    // first.
    const auto chosen = chosenFolders_.constFind(text.front());
    if (chosen != chosenFolders_.constEnd()) return location_.drives.FolderType(*chosen);
    return location_.drives.DriveType(text.front());
}

// The store's drive map may fail to read, as in the device check.
void SettingsDialogLogic::FolderClick() {
    RunHandler(boxes_, [this] { ChooseFolder(); });
}

// The field's letter (else the loaded one's, else C) is mapped onto the folder the user chooses.
void SettingsDialogLogic::ChooseFolder() {
    const QString text = QLocale().toUpper(view_.Text(DialogField::WorkDrive).left(1));
    QChar letter = text.isEmpty() ? QChar() : text.front();
    // The loaded drive stands in when the field is empty or starts with something else, such as
    // "1:\"; the default drive's letter is the last resort and ends the chain with a usable
    // letter.
    if (!IsDriveLetter(letter)) letter = shownWorkDrive.isEmpty() ? QChar() : shownWorkDrive.front().toUpper();
    if (!IsDriveLetter(letter)) letter = DefaultWorkDrive.front();
    // The chooser is given the folder the letter stands for now, whether chosen here or stored.
    const QString folder = view_.ChooseFolder(FolderOf(letter + RootSuffix));
    // No folder or a refused one leaves both the field and the earlier mapping untouched.
    if (folder.isEmpty() || !FolderAccepted(folder)) return;
    // A second choice for the same letter replaces the first, and nothing is stored before
    // OkClick.
    chosenFolders_[letter] = folder;
    view_.SetText(DialogField::WorkDrive, letter + RootSuffix);
    ShowFolder();
    view_.RepaintNow();
}

// The rule of the device check: a local disk only. A memory file system is named, as it looks like one.
bool SettingsDialogLogic::FolderAccepted(const QString& folder) {
    const DriveKind type = location_.drives.FolderType(folder);
    if (type == DriveKind::LocalDisk) return true;
    boxes_.Show(type == DriveKind::RamDisk
                    ? QCoreApplication::translate("SettingsDialogLogic",
                                                  "%1 lies on %2, a memory file system, not a disk: HDD "
                                                  "Write and HDD Read would time memory.")
                          .arg(folder, location_.drives.FolderFileSystem(folder))
                    : NotADiskText(),
                BoxIcon::None);
    return false;
}

QString SettingsDialogLogic::FolderOf(const QString& text) const {
    if (text.isEmpty() || !IsDriveLetter(text.front())) return QString();
    // The fallback argument is evaluated in any case, so LocalPath is called even for a letter
    // whose chosen folder wins.
    return chosenFolders_.value(text.front(), location_.drives.LocalPath(text));
}

void SettingsDialogLogic::ShowFolder() { view_.ShowFolder(FolderOf(view_.Text(DialogField::WorkDrive))); }

// The key is passed by reference: a handler that sets it to the null character has used it up, and
// other keys pass unchanged. Enter thus moves from the work drive to the name, then to the PC
// name, and stops there.
void SettingsDialogLogic::KeyPress(DialogField field, QChar& key) {
    switch (field) {
    case DialogField::WorkDrive: return WorkDriveKeyPress(key);
    case DialogField::YourName: return YourNameKeyPress(key);
    case DialogField::PcName: return PcNameKeyPress(key);
    }
}

void SettingsDialogLogic::WorkDriveKeyPress(QChar& key) {
    if (key != CarriageReturn) return;
    key = QChar();
    view_.SetFocus(DialogField::YourName);
}

void SettingsDialogLogic::YourNameKeyPress(QChar& key) {
    if (key != CarriageReturn) return;
    key = QChar();
    view_.SetFocus(DialogField::PcName);
}

// Enter never reaches a button from here.
void SettingsDialogLogic::PcNameKeyPress(QChar& key) {
    if (key == CarriageReturn) key = QChar();
}

void SettingsDialogLogic::OkClick() {
    // End comes last, so a write that raises skips it and the dialog does not close with OK;
    // values written before the failure stay written.
    RunHandler(boxes_, [this] {
        location_.settings.WriteString(SectionLocate, ValueDrv, view_.Text(DialogField::WorkDrive));
        location_.settings.WriteString(SectionLocate, ValueYName, view_.Text(DialogField::YourName));
        location_.settings.WriteString(SectionLocate, ValuePCName, view_.Text(DialogField::PcName));
        // Each letter becomes one entry of the drive map section, with its folder as the value.
        // Letters not chosen in this dialog are not written.
        for (auto chosen = chosenFolders_.constBegin(); chosen != chosenFolders_.constEnd(); ++chosen)
            location_.settings.WriteString(DriveMapSection, QString(chosen.key()), chosen.value());
        view_.SetFocus(DialogField::WorkDrive);
        view_.End(DialogResult::OK);
    });
}

// Stores nothing. Folders chosen so far stay in chosenFolders_ until Deactivated clears them.
void SettingsDialogLogic::CancelClick() {
    view_.SetFocus(DialogField::WorkDrive);
    view_.End(DialogResult::Cancel);
}
