/*
 * Runs a settings dialog over a view and a settings store. Loading fills the three fields and
 * remembers the stored drive in SetupDrv, which the drive check puts back when the typed drive is
 * not a fixed disk. Enter moves the focus from field to field, and OK writes the fields' current
 * texts to the store. Handlers that touch the store or the drive map go through RunHandler, while
 * the key handlers and Cancel only use the view.
 */
#include "core/settings/TForm2.h"

#include "core/HandlerErrors.h"
#include "core/settings/StoredSettings.h"

#include <QLocale>

namespace {

constexpr int FixedDisk = 3;
constexpr int NoSuchRoot = 1;
constexpr char16_t CarriageReturn = 13;
const QString RootSuffix = QStringLiteral(":\\");
constexpr int RootLength = 3;

}  // namespace

TForm2::TForm2(SettingsDialogView& view, MessageBoxes& boxes, WorkLocationPorts location, const UserFacts& user)
    : boxes_(boxes), location_(location), view_(view), uiOwner_(user.RegisteredOwner()) {}

void TForm2::FormCreate() {
    RunHandler(boxes_, [this] { LoadSettings(); });
}

// Reloading replaces whatever was typed but not stored with the store's values.
void TForm2::FormDeactivate() {
    RunHandler(boxes_, [this] {
        LoadSettings();
        view_.SetFocus(DialogField::fmDrv);
    });
}

void TForm2::LoadSettings() {
    // The fields are emptied before the first read, so a store that fails leaves them blank
    // instead of showing old values.
    view_.SetText(DialogField::fmDrv, QString());
    view_.SetText(DialogField::fmYName, QString());
    view_.SetText(DialogField::fmPCName, QString());
    SetupDrv = location_.settings.ReadString(SectionLocate, ValueDrv, DefaultWorkDrive);
    // With no stored name, the registered owner is offered; this default is the dialog's own, as
    // ReadStoredSettings falls back to an empty name.
    const QString yourName = location_.settings.ReadString(SectionLocate, ValueYName, uiOwner_);
    const QString pcName = location_.settings.ReadString(SectionLocate, ValuePCName, QString());
    view_.SetText(DialogField::fmDrv, SetupDrv);
    view_.SetText(DialogField::fmYName, yourName);
    view_.SetText(DialogField::fmPCName, pcName);
}

// The drive type comes from the store's drive map, whose reading may fail.
void TForm2::fmDrvExit() {
    RunHandler(boxes_, [this] { CheckDevice(); });
}

// The root is upper-cased; a stored folder after it keeps its case, as Linux paths need it.
void TForm2::CheckDevice() {
    const QString text = view_.Text(DialogField::fmDrv);
    // "c:\work" becomes "C:\work": only the first three characters change. DriveTypeOf accepts
    // capitals only, so this must come before the check.
    view_.SetText(DialogField::fmDrv, QLocale().toUpper(text.left(RootLength)) + text.mid(RootLength));
    view_.RepaintNow();
    if (DriveTypeOf(view_.Text(DialogField::fmDrv)) != FixedDisk) {
        boxes_.Show(QStringLiteral("HDD以外のデバイスが指定されました"), BoxIcon::None);
        view_.SetText(DialogField::fmDrv, SetupDrv);
        view_.SetFocus(DialogField::fmDrv);
    }
    // Read again because a rejected text has just been replaced by SetupDrv, which passes through
    // the same completion of the root.
    const QString checked = view_.Text(DialogField::fmDrv);
    // "D" or "D:" becomes "D:\", and "DATA" also ends as "D:\", since only the first character is
    // kept. "D:\Work" already has its root and stays whole.
    if (checked.mid(1, 2) != RootSuffix) view_.SetText(DialogField::fmDrv, checked.left(1) + RootSuffix);
    view_.RepaintNow();
}

// Only the first character names the drive; anything but A to Z stands for a blank, never a drive.
int TForm2::DriveTypeOf(const QString& text) const {
    // The empty test comes first because front() needs a character. Lower-case letters fall
    // outside the range as well and count as no drive.
    if (text.isEmpty() || text.front() < QLatin1Char('A') || text.front() > QLatin1Char('Z')) return NoSuchRoot;
    return location_.drives.DriveType(text.front());
}

void TForm2::KeyPress(DialogField field, QChar& key) {
    switch (field) {
    case DialogField::fmDrv: return fmDrvKeyPress(key);
    case DialogField::fmYName: return fmYNameKeyPress(key);
    case DialogField::fmPCName: return fmPCNameKeyPress(key);
    }
}

void TForm2::fmDrvKeyPress(QChar& key) {
    if (key != CarriageReturn) return;
    // Clearing the key, which is passed by reference, consumes the Enter, so the caller does not
    // see it any more.
    key = QChar();
    view_.SetFocus(DialogField::fmYName);
}

void TForm2::fmYNameKeyPress(QChar& key) {
    if (key != CarriageReturn) return;
    key = QChar();
    view_.SetFocus(DialogField::fmPCName);
}

// Enter never reaches a button from here.
void TForm2::fmPCNameKeyPress(QChar& key) {
    if (key == CarriageReturn) key = QChar();
}

void TForm2::fmOKClick() {
    RunHandler(boxes_, [this] {
        // The writes run in this order, and an error in one skips the rest along with End, so the
        // dialog closes with OK only after all three succeeded.
        location_.settings.WriteString(SectionLocate, ValueDrv, view_.Text(DialogField::fmDrv));
        location_.settings.WriteString(SectionLocate, ValueYName, view_.Text(DialogField::fmYName));
        location_.settings.WriteString(SectionLocate, ValuePCName, view_.Text(DialogField::fmPCName));
        view_.SetFocus(DialogField::fmDrv);
        view_.End(DialogResult::OK);
    });
}

void TForm2::fmNGClick() {
    view_.SetFocus(DialogField::fmDrv);
    view_.End(DialogResult::Cancel);
}
