#include "core/settings/SettingsDialogLogic.h"

#include "core/HandlerErrors.h"
#include "core/settings/StoredSettings.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr int FixedDisk = 3;
constexpr int NoSuchRoot = 1;
constexpr char16_t CarriageReturn = 13;
const QString RootSuffix = QStringLiteral(":\\");
constexpr int RootLength = 3;

}  // namespace

SettingsDialogLogic::SettingsDialogLogic(SettingsDialogView& view, MessageBoxes& boxes, WorkLocationPorts location,
                                         const UserFacts& user)
    : boxes_(boxes), location_(location), view_(view), uiOwner_(user.RegisteredOwner()) {}

void SettingsDialogLogic::Created() {
    RunHandler(boxes_, [this] { LoadSettings(); });
}

void SettingsDialogLogic::Deactivated() {
    RunHandler(boxes_, [this] {
        LoadSettings();
        view_.SetFocus(DialogField::WorkDrive);
    });
}

void SettingsDialogLogic::LoadSettings() {
    view_.SetText(DialogField::WorkDrive, QString());
    view_.SetText(DialogField::YourName, QString());
    view_.SetText(DialogField::PcName, QString());
    shownWorkDrive = location_.settings.ReadString(SectionLocate, ValueDrv, DefaultWorkDrive);
    const QString yourName = location_.settings.ReadString(SectionLocate, ValueYName, uiOwner_);
    const QString pcName = location_.settings.ReadString(SectionLocate, ValuePCName, QString());
    view_.SetText(DialogField::WorkDrive, shownWorkDrive);
    view_.SetText(DialogField::YourName, yourName);
    view_.SetText(DialogField::PcName, pcName);
}

// The drive type comes from the store's drive map, whose reading may fail.
void SettingsDialogLogic::WorkDriveExit() {
    RunHandler(boxes_, [this] { CheckDevice(); });
}

// The root is upper-cased; a stored folder after it keeps its case, as Linux paths need it.
void SettingsDialogLogic::CheckDevice() {
    const QString text = view_.Text(DialogField::WorkDrive);
    view_.SetText(DialogField::WorkDrive, QLocale().toUpper(text.left(RootLength)) + text.mid(RootLength));
    view_.RepaintNow();
    if (DriveTypeOf(view_.Text(DialogField::WorkDrive)) != FixedDisk) {
        boxes_.Show(QCoreApplication::translate("SettingsDialogLogic", "HDD以外のデバイスが指定されました"),
                    BoxIcon::None);
        view_.SetText(DialogField::WorkDrive, shownWorkDrive);
        view_.SetFocus(DialogField::WorkDrive);
    }
    const QString checked = view_.Text(DialogField::WorkDrive);
    if (checked.mid(1, 2) != RootSuffix) view_.SetText(DialogField::WorkDrive, checked.left(1) + RootSuffix);
    view_.RepaintNow();
}

// Only the first character names the drive; anything but A to Z stands for a blank, never a drive.
int SettingsDialogLogic::DriveTypeOf(const QString& text) const {
    if (text.isEmpty() || text.front() < QLatin1Char('A') || text.front() > QLatin1Char('Z')) return NoSuchRoot;
    return location_.drives.DriveType(text.front());
}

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
    RunHandler(boxes_, [this] {
        location_.settings.WriteString(SectionLocate, ValueDrv, view_.Text(DialogField::WorkDrive));
        location_.settings.WriteString(SectionLocate, ValueYName, view_.Text(DialogField::YourName));
        location_.settings.WriteString(SectionLocate, ValuePCName, view_.Text(DialogField::PcName));
        view_.SetFocus(DialogField::WorkDrive);
        view_.End(DialogResult::OK);
    });
}

void SettingsDialogLogic::CancelClick() {
    view_.SetFocus(DialogField::WorkDrive);
    view_.End(DialogResult::Cancel);
}
