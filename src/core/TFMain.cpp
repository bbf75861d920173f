#include "core/TFMain.h"

#include "core/HandlerErrors.h"
#include "core/TestRows.h"

TFMain::TFMain(Platform& platform) : TFMain(platform, programTests_) {}

TFMain::TFMain(Platform& platform, TestSuite& suite)
    : p_(platform), programTests_(platform, store_, random_), tests_(suite), report_(platform, store_) {}

void TFMain::FormCreate() {
    ResetResults();
    ShowCpuLine();
    store_.FileNumber = random_.Draw(1000);
}

void TFMain::Click(Control control) {
    RunHandler(p_.boxes, [this, control] { Dispatch(control); });
}

void TFMain::Dispatch(Control control) {
    if (const TestRow* row = RowOfCaption(control)) return ToggleCaption(row->caption);
    switch (control) {
    case Control::BAll: return BAllClick();
    case Control::BStop: return BStopClick();
    case Control::BRep: return report_.BRepClick();
    case Control::LAll: return LAllClick();
    case Control::ALLCheck1: return ALLCheck1Click();
    case Control::ALLClear1: return ALLClear1Click();
    case Control::MSet: return MSetClick();
    case Control::Help1: return Help1Click();
    case Control::MAbout: return MAboutClick();
    case Control::MResults: return p_.results.Open();
    case Control::MExit: return MExitClick();
    default: return;
    }
}

bool TFMain::CloseQuery() {
    if (!running_) return true;
    closePending_ = true;
    return false;
}
