/*
 * Plays a modal dialog without a display. ShowModal runs the test's whileShown hook, from which
 * the test can type, tab and click, and these actions call the program's event handlers. The focus
 * decides which field receives text. End stores the result that ShowModal returns.
 */
#include "fake/FakeSettingsDialog.h"

namespace {

constexpr int DrvTypedLength = 3;

QString FieldName(DialogField field) {
    switch (field) {
    case DialogField::WorkDrive: return QStringLiteral("fmDrv");
    case DialogField::YourName: return QStringLiteral("fmYName");
    case DialogField::PcName: return QStringLiteral("fmPCName");
    }
    return QString();
}

QString TargetName(FakeSettingsDialog::Target target) {
    switch (target) {
    case FakeSettingsDialog::Target::fmOK: return QStringLiteral("fmOK");
    case FakeSettingsDialog::Target::fmNG: return QStringLiteral("fmNG");
    // The cast relies on the field targets having the same numbers as DialogField; the two buttons
    // have no field and are handled first.
    default: return FieldName(static_cast<DialogField>(target));
    }
}

}  // namespace

QString FakeSettingsDialog::Text(DialogField field) const {
    const auto found = texts_.find(field);
    return found == texts_.end() ? QString() : found->second;
}

void FakeSettingsDialog::SetText(DialogField field, const QString& text) {
    texts_[field] = text;
    log_.Add(QStringLiteral("dialog text %1=%2").arg(FieldName(field), texts_[field]));
}

DialogResult FakeSettingsDialog::ShowModal() {
    log_.Add(QStringLiteral("dialog show"));
    shown = true;
    if (whileShown) whileShown();
    // Covers a missing hook, or one that finished without End being called.
    if (shown) CloseBox();
    return result_;
}

void FakeSettingsDialog::End(DialogResult result) {
    log_.Add(result == DialogResult::OK ? QStringLiteral("dialog end ok") : QStringLiteral("dialog end cancel"));
    result_ = result;
    // While this handler runs the result is already stored, but shown is still true.
    if (events_) events_->Deactivated();
    shown = false;
}

// Typing into fmDrv stops at three characters; what the program puts there is kept whole.
void FakeSettingsDialog::Type(const QString& text) {
    if (const auto field = FocusedField())
        SetText(*field, *field == DialogField::WorkDrive ? text.left(DrvTypedLength) : text);
}

void FakeSettingsDialog::PressKey(QChar key) {
    const auto field = FocusedField();
    if (!field) return;
    if (events_) events_->KeyPress(*field, key);
    // Checked after the handler has seen the key, so a key that is not stored is still reported,
    // and any text the handler changed counts towards the limit.
    if (key.isNull() || (*field == DialogField::WorkDrive && Text(*field).size() >= DrvTypedLength)) return;
    SetText(*field, Text(*field) + key);
}

void FakeSettingsDialog::Tab() {
    // Steps through the targets by number; from fmNG, the highest, the remainder is 0 and the
    // focus wraps round.
    MoveFocus(static_cast<Target>((static_cast<int>(focus) + 1) % (static_cast<int>(Target::fmNG) + 1)));
}

std::optional<DialogField> FakeSettingsDialog::FocusedField() const {
    // The buttons take no text, so Type and PressKey do nothing while one has the focus.
    if (focus == Target::fmOK || focus == Target::fmNG) return std::nullopt;
    return static_cast<DialogField>(focus);
}

// The focus changes before fmDrv's exit handler runs, which may take it back.
void FakeSettingsDialog::MoveFocus(Target to) {
    const Target from = focus;
    if (from == to) return;
    focus = to;
    log_.Add(QStringLiteral("dialog focus %1").arg(TargetName(to)));
    if (from == Target::fmDrv && events_) events_->WorkDriveExit();
}

// A mouse click focuses the button first; when the device check takes the focus back, the click is lost.
void FakeSettingsDialog::Click(Target button) {
    MoveFocus(button);
    if (focus != button || !events_) return;
    if (button == Target::fmOK)
        events_->OkClick();
    else
        events_->CancelClick();
}
