#include "core/TFMain.h"
#include "core/settings/TForm2.h"
#include "platform/qt/FontFaces.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/LinuxDrives.h"
#include "platform/qt/LinuxHistoryFile.h"
#include "platform/qt/MonotonicClock.h"
#include "platform/qt/PosixWorkFileSystem.h"
#include "platform/qt/ProgramName.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtResultsWindow.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtWorkerThreads.h"
#include "platform/qt/WindowBackend.h"
#include "platform/qt/XDisplayChoice.h"
#include "platform/qt/SignalCleanup.h"

#include <QApplication>

#include <cstdio>

// X11 even on a Wayland session (through XWayland); without an X display, say so and time nothing.
static bool ChooseX11Display() {
    if (RequestX11Platform() != DisplayPlatform::NoXDisplay) return true;
    std::fprintf(stderr, "%s\n", NoXDisplayText().toLocal8Bit().constData());
    return false;
}

int main(int argc, char** argv) {
    if (!ChooseX11Display()) return 1;
    QApplication app(argc, argv);
    NameTheProgram();
    InstallFontSubstitutions();
    InstallSignalCleanup();

    QtMainWindow window;
    QtMessageBoxes boxes(&window);
    MonotonicClock clock;
    QtWorkerThreads threads;
    QtSettingsStore settings;
    LinuxDrives drives(settings);
    QtDesktop desktop;
    PosixWorkFileSystem files;
    WindowBackend backend(window, clock);
    LinuxHistoryFile history;
    QtResultsWindow results(history, &window);
    Platform platform{window,          window,         boxes,          clock,         threads,
                      backend.cpu,     settings,       drives,         desktop,       files,
                      backend.processor, backend.system, backend.registry, backend.reportFile,
                      backend.settingsDialog, backend.about, backend.user, backend.stage, backend.canvas,
                      backend.memo,    history,        results};

    TFMain form(platform);
    window.onClick = [&form](Control control) { form.Click(control); };
    window.canClose = [&form] { return form.CloseQuery(); };
    form.FormCreate();
    TForm2 form2(platform);  // the settings dialog, hidden until the Environment command
    backend.settingsDialog.SetEvents(&form2);
    form2.FormCreate();

    window.CentreOnScreen();
    window.show();
    window.SetFocus(Control::BAll);
    return app.exec();
}
