#include "core/TFMain.h"
#include "core/TestRows.h"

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

void TFMain::MSetClick() {}
void TFMain::Help1Click() {}
void TFMain::MAboutClick() {}

void TFMain::MExitClick() { p_.frame.Close(); }
