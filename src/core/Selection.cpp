#include "core/AboutFacts.h"
#include "core/ProgramFiles.h"
#include "core/TFMain.h"
#include "core/settings/StoredSettings.h"

void TFMain::ToggleCaption(Control caption) {
    const Control box = TestOfControl(caption)->CheckBox();
    p_.controls.SetChecked(box, !p_.controls.IsChecked(box));
}

void TFMain::LAllClick() {
    const bool tick = !p_.controls.IsChecked(Control::AllTestsToggle);
    for (const TestEntry& test : TestCatalog) p_.controls.SetChecked(test.CheckBox(), tick);
    p_.controls.SetChecked(Control::AllTestsToggle, tick);
}

void TFMain::ALLCheck1Click() {
    for (const TestEntry& test : TestCatalog) p_.controls.SetChecked(test.CheckBox(), true);
}

void TFMain::ALLClear1Click() {
    for (const TestEntry& test : TestCatalog) p_.controls.SetChecked(test.CheckBox(), false);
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
