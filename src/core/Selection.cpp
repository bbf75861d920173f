#include "core/AboutFacts.h"
#include "core/ProgramFiles.h"
#include "core/TFMain.h"
#include "core/TestRows.h"
#include "core/settings/StoredSettings.h"

void TFMain::ToggleCaption(Control caption) {
    const Control box = RowOfCaption(caption)->checkBox;
    p_.controls.SetChecked(box, !p_.controls.IsChecked(box));
}

void TFMain::LAllClick() {
    const bool tick = !p_.controls.IsChecked(Control::CheckBox11);
    for (const TestRow& row : TestRows) p_.controls.SetChecked(row.checkBox, tick);
    p_.controls.SetChecked(Control::CheckBox11, tick);
}

void TFMain::ALLCheck1Click() {
    for (const TestRow& row : TestRows) p_.controls.SetChecked(row.checkBox, true);
}

void TFMain::ALLClear1Click() {
    for (const TestRow& row : TestRows) p_.controls.SetChecked(row.checkBox, false);
}

// The settings are re-read whatever the dialog's result: they are unchanged unless it stored them.
void TFMain::MSetClick() {
    if (p_.settingsDialog.ShowModal() == DialogResult::OK) p_.frame.RepaintNow();
    ReadStoredSettings(p_.settings, store_);
}

// The help file next to the executable, else the user manual, opened with the desktop's handler.
void TFMain::Help1Click() {
    const QString path = HelpToShow(p_.desktop);
    if (path.isEmpty())
        return p_.boxes.Show(QStringLiteral("ヘルプファイル %1 が見つかりません。").arg(HelpFilePath(p_.desktop)),
                             BoxIcon::Information);
    if (!p_.desktop.OpenFile(path))
        p_.boxes.Show(QStringLiteral("ヘルプファイル %1 を開けませんでした。").arg(path), BoxIcon::Information);
}

void TFMain::MAboutClick() { p_.about.Execute(AboutProductName, AboutVersion, AboutComment); }

void TFMain::MExitClick() { p_.frame.Close(); }
