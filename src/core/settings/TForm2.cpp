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

TForm2::TForm2(Platform& platform)
    : p_(platform), view_(platform.settingsDialog), uiOwner_(platform.user.RegisteredOwner()) {}

void TForm2::FormCreate() {
    RunHandler(p_.boxes, [this] { LoadSettings(); });
}

void TForm2::FormDeactivate() {
    RunHandler(p_.boxes, [this] {
        LoadSettings();
        view_.SetFocus(DialogField::fmDrv);
    });
}

void TForm2::LoadSettings() {
    view_.SetText(DialogField::fmDrv, QString());
    view_.SetText(DialogField::fmYName, QString());
    view_.SetText(DialogField::fmPCName, QString());
    SetupDrv = p_.settings.ReadString(SectionLocate, ValueDrv, DefaultWorkDrive);
    const QString yourName = p_.settings.ReadString(SectionLocate, ValueYName, uiOwner_);
    const QString pcName = p_.settings.ReadString(SectionLocate, ValuePCName, QString());
    view_.SetText(DialogField::fmDrv, SetupDrv);
    view_.SetText(DialogField::fmYName, yourName);
    view_.SetText(DialogField::fmPCName, pcName);
}

// The drive type comes from the store's drive map, whose reading may fail.
void TForm2::fmDrvExit() {
    RunHandler(p_.boxes, [this] { CheckDevice(); });
}

// The root is upper-cased; a stored folder after it keeps its case, as Linux paths need it.
void TForm2::CheckDevice() {
    const QString text = view_.Text(DialogField::fmDrv);
    view_.SetText(DialogField::fmDrv, QLocale().toUpper(text.left(RootLength)) + text.mid(RootLength));
    view_.RepaintNow();
    if (DriveTypeOf(view_.Text(DialogField::fmDrv)) != FixedDisk) {
        p_.boxes.Show(QStringLiteral("HDD以外のデバイスが指定されました"), BoxIcon::None);
        view_.SetText(DialogField::fmDrv, SetupDrv);
        view_.SetFocus(DialogField::fmDrv);
    }
    const QString checked = view_.Text(DialogField::fmDrv);
    if (checked.mid(1, 2) != RootSuffix) view_.SetText(DialogField::fmDrv, checked.left(1) + RootSuffix);
    view_.RepaintNow();
}

// Only the first character names the drive; anything but A to Z stands for a blank, never a drive.
int TForm2::DriveTypeOf(const QString& text) const {
    if (text.isEmpty() || text.front() < QLatin1Char('A') || text.front() > QLatin1Char('Z')) return NoSuchRoot;
    return p_.drives.DriveType(text.front());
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
    RunHandler(p_.boxes, [this] {
        p_.settings.WriteString(SectionLocate, ValueDrv, view_.Text(DialogField::fmDrv));
        p_.settings.WriteString(SectionLocate, ValueYName, view_.Text(DialogField::fmYName));
        p_.settings.WriteString(SectionLocate, ValuePCName, view_.Text(DialogField::fmPCName));
        view_.SetFocus(DialogField::fmDrv);
        view_.End(DialogResult::OK);
    });
}

void TForm2::fmNGClick() {
    view_.SetFocus(DialogField::fmDrv);
    view_.End(DialogResult::Cancel);
}
