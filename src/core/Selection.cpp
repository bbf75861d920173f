/*
 * Handles the window's commands outside a run: ticking tests, changing the settings, opening the
 * help, showing the version and closing. The check boxes themselves hold the selection, so these
 * handlers read and write the controls directly.
 */
#include "core/AboutFacts.h"
#include "core/MainWindowLogic.h"
#include "core/ProgramFiles.h"
#include "core/settings/StoredSettings.h"

#include <QCoreApplication>

// The caption must belong to a window test's row; for other controls TestOfControl gives nullptr.
void MainWindowLogic::ToggleCaption(Control caption) {
    const Control box = TestOfControl(caption)->CheckBox();
    ports_.window.controls.SetChecked(box, !ports_.window.controls.IsChecked(box));
}

// The new state comes from the toggle and not from the rows: with the toggle unticked, every test
// is ticked, even if all of them already were.
void MainWindowLogic::TotalCaptionClick() {
    const bool tick = !ports_.window.controls.IsChecked(Control::AllTestsToggle);
    for (const TestEntry& test : WindowTests) ports_.window.controls.SetChecked(test.CheckBox(), tick);
    ports_.window.controls.SetChecked(Control::AllTestsToggle, tick);
}

// Leaves AllTestsToggle as it is, so the next click on the total's caption still goes by the
// toggle's old state.
void MainWindowLogic::CheckAllClick() {
    for (const TestEntry& test : WindowTests) ports_.window.controls.SetChecked(test.CheckBox(), true);
}

void MainWindowLogic::ClearAllClick() {
    for (const TestEntry& test : WindowTests) ports_.window.controls.SetChecked(test.CheckBox(), false);
}

// The settings are re-read whatever the dialog's result: they are unchanged unless it stored them.
void MainWindowLogic::EnvironmentClick() {
    if (ports_.dialogs.settings.ShowModal() == DialogResult::OK) ports_.window.frame.RepaintNow();
    ReadStoredSettings(ports_.location.settings, Store());
}

// The help file next to the executable, else the user manual, opened with the desktop's handler.
void MainWindowLogic::ManualClick() {
    const QString path = HelpToShow(ports_.desktop);
    // The message names the file expected beside the executable, though the manuals were looked
    // for as well.
    if (path.isEmpty())
        return ports_.window.boxes.Show(QCoreApplication::translate("Selection", "ヘルプファイル %1 が見つかりません。")
                                            .arg(HelpFilePath(ports_.desktop)),
                                        BoxIcon::Information);
    // Here a file was found but could not be opened, so the message names that file.
    if (!ports_.desktop.OpenFile(path))
        ports_.window.boxes.Show(
            QCoreApplication::translate("Selection", "ヘルプファイル %1 を開けませんでした。").arg(path),
            BoxIcon::Information);
}

void MainWindowLogic::VersionClick() { ports_.dialogs.about.Execute(AboutProductName, AboutVersion, AboutComment); }

void MainWindowLogic::ExitClick() { ports_.window.frame.Close(); }
