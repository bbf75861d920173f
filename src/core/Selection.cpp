#include "core/AboutFacts.h"
#include "core/ProgramFiles.h"
#include "core/TFMain.h"
#include "core/settings/StoredSettings.h"

void TFMain::ToggleCaption(Control caption) {
    const Control box = TestOfControl(caption)->CheckBox();
    ports_.window.controls.SetChecked(box, !ports_.window.controls.IsChecked(box));
}

void TFMain::LAllClick() {
    const bool tick = !ports_.window.controls.IsChecked(Control::AllTestsToggle);
    for (const TestEntry& test : TestCatalog) ports_.window.controls.SetChecked(test.CheckBox(), tick);
    ports_.window.controls.SetChecked(Control::AllTestsToggle, tick);
}

void TFMain::ALLCheck1Click() {
    for (const TestEntry& test : TestCatalog) ports_.window.controls.SetChecked(test.CheckBox(), true);
}

void TFMain::ALLClear1Click() {
    for (const TestEntry& test : TestCatalog) ports_.window.controls.SetChecked(test.CheckBox(), false);
}

// The settings are re-read whatever the dialog's result: they are unchanged unless it stored them.
void TFMain::MSetClick() {
    if (ports_.dialogs.settings.ShowModal() == DialogResult::OK) ports_.window.frame.RepaintNow();
    ReadStoredSettings(ports_.location.settings, store_);
}

// The help file next to the executable, else the user manual, opened with the desktop's handler.
void TFMain::Help1Click() {
    const QString path = HelpToShow(ports_.desktop);
    if (path.isEmpty())
        return ports_.window.boxes.Show(QStringLiteral("ヘルプファイル %1 が見つかりません。").arg(HelpFilePath(ports_.desktop)),
                             BoxIcon::Information);
    if (!ports_.desktop.OpenFile(path))
        ports_.window.boxes.Show(QStringLiteral("ヘルプファイル %1 を開けませんでした。").arg(path), BoxIcon::Information);
}

void TFMain::MAboutClick() { ports_.dialogs.about.Execute(AboutProductName, AboutVersion, AboutComment); }

void TFMain::MExitClick() { ports_.window.frame.Close(); }
