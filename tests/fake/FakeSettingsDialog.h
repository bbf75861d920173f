#pragma once

#include "fake/EventLog.h"
#include "ports/ui/SettingsDialogView.h"

#include <functional>
#include <map>
#include <optional>

// The settings dialog without a window, behaving as the real one: leaving fmDrv for another control
// runs the device check, the fields take typed characters the handlers let through, typing into fmDrv
// stops at three characters, and every ending runs Deactivated before the dialog goes.
class FakeSettingsDialog : public SettingsDialogView {
public:
    // Controls in tab order.
    enum class Target { fmDrv, fmYName, fmPCName, fmOK, fmNG };

    explicit FakeSettingsDialog(EventLog& log) : log_(log) {}

    void SetEvents(SettingsDialogEvents* events) override { events_ = events; }
    QString Text(DialogField field) const override;
    void SetText(DialogField field, const QString& text) override;
    void SetFocus(DialogField field) override { MoveFocus(TargetOf(field)); }
    void RepaintNow() override { log_.Add(QStringLiteral("dialog repaint")); }
    QString ChooseFolder(const QString& start) override {
        chooserStart = start;
        return chosenFolder;
    }
    void ShowFolder(const QString& folder) override { shownFolder = folder; }
    // Runs whileShown as the user's part; a dialog still shown then is left with its close box.
    DialogResult ShowModal() override;
    void End(DialogResult result) override;

    // What a user does while the dialog is shown.
    void Type(const QString& text);  // replaces the focused field's text
    void PressKey(QChar key);        // one character typed into the focused field
    void Tab();
    void ClickOK() { Click(Target::fmOK); }
    void ClickCancel() { Click(Target::fmNG); }
    void CloseBox() { End(DialogResult::Cancel); }
    // "Folder...", which takes no focus: the device check does not run first.
    void ClickFolder() { events_->FolderClick(); }

    std::function<void()> whileShown;
    QString chosenFolder;  // what the folder dialog answers; empty: the user cancels it
    QString chooserStart;  // where the folder dialog last opened
    QString shownFolder;   // the line under the work drive field
    Target focus = Target::fmDrv;
    bool shown = false;

private:
    static Target TargetOf(DialogField field) { return static_cast<Target>(field); }
    std::optional<DialogField> FocusedField() const;
    void MoveFocus(Target to);
    void Click(Target button);

    EventLog& log_;
    SettingsDialogEvents* events_ = nullptr;
    std::map<DialogField, QString> texts_;
    DialogResult result_ = DialogResult::Cancel;
};
