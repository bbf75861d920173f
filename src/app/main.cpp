#include "core/AboutFacts.h"
#include "core/MainWindowLogic.h"
#include "core/settings/SettingsDialogLogic.h"
#include "core/stats/NoiseSetting.h"
#include "gui/FontFaces.h"
#include "gui/ManualViewer.h"
#include "gui/ProgramName.h"
#include "gui/QtMainWindow.h"
#include "gui/QtMessageBoxes.h"
#include "gui/VisibleFocus.h"
#include "gui/results/MachinesCommand.h"
#include "gui/results/QtResultsWindow.h"
#include "linux/HomeFolder.h"
#include "linux/LinuxDrives.h"
#include "linux/LinuxMachineIdentity.h"
#include "linux/LinuxOutputFile.h"
#include "linux/MonotonicClock.h"
#include "linux/PosixWorkFileSystem.h"
#include "linux/QtDesktop.h"
#include "linux/SignalCleanup.h"
#include "linux/XDisplayChoice.h"
#include "qt/ProgramTranslations.h"
#include "qt/QtSettingsStore.h"
#include "qt/QtWorkerThreads.h"
#include "wiring/StoreOfSettings.h"
#include "wiring/WindowBackend.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

// X11 even on a Wayland session (through XWayland); without an X display, say so and time nothing.
static bool ChooseX11Display() {
    if (RequestX11Platform() != DisplayPlatform::NoXDisplay) return true;
    std::fprintf(stderr, "%s\n", NoXDisplayText().toLocal8Bit().constData());
    return false;
}

// An older results.jsonl goes into the local store on its first use; a failure leaves it for the next start.
static void ImportOlderHistory(ChosenStore& store) {
    try {
        for (const QString& warning : store.ImportOlderHistory().warnings)
            std::fprintf(stderr, "%s\n", qPrintable(warning));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The older history was not imported: %s\n", error.what());
    }
}

// "--version" or "-V" alone, as the command line answers it: no display needed.
static bool AsksVersion(int argc, char** argv) {
    return argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-V") == 0);
}

int main(int argc, char** argv) {
    if (AsksVersion(argc, argv)) {
        std::printf("tavorn-lite %s\n", qPrintable(ProgramVersionNumber()));
        return 0;
    }
    if (!EnsureHome()) {
        std::fprintf(stderr, "tavorn-lite: %s\n", NoHomeText().toLocal8Bit().constData());
        return 1;
    }
    if (!ChooseX11Display()) return 1;
    QApplication app(argc, argv);
    QApplication::setStyle(new VisibleFocus);
    NameTheProgram();
    InstallTranslations(app);
    InstallFontSubstitutions();
    InstallSignalCleanup();

    QtMainWindow window;
    QtMessageBoxes boxes(&window);
    MonotonicClock clock;
    QtWorkerThreads threads;
    QtSettingsStore settings;
    LinuxDrives drives(settings);
    QtDesktop systemDesktop;
    ManualViewer desktop(systemDesktop, &window);
    PosixWorkFileSystem files;
    WindowBackend backend(window, clock);
    ChosenStore store;
    ChooseStoreOfSettings(store);
    ImportOlderHistory(store);
    LinuxOutputFile outputs;
    QtResultsWindow results(store, outputs, &window);
    results.SetNoise(NoiseSetting(settings));
    // a new choice of store is opened at once: the Results window shows it, the next run goes to it
    const auto refusal = [](const QString& address) { return ParseStoreAddress(address).error; };
    results.AddCommand(new StoreSettingButton(settings, refusal, [&] {
        results.FinishStoreWork();  // the worker may be reading the store about to go
        KeepSettingsPrivate();
        ChooseStoreOfSettings(store);
        ImportOlderHistory(store);
        results.Reload();
    }));
    results.AddCommand(new MachinesCommand(results));
    ProgramPorts ports = backend.Ports(
        {.controls = window, .frame = window, .boxes = boxes}, results, clock, threads,
        {.settings = settings, .drives = drives, .files = files, .storage = backend.storage}, desktop, store);
    ports.identity = ReadMachineIdentity();
    results.SetThisMachine(ports.identity.machineId);

    MainWindowLogic form(ports);
    window.onClick = [&form](Control control) { form.Click(control); };
    window.canClose = [&form] { return form.CloseQuery(); };
    form.Created();
    // the settings dialog, hidden until the Environment command
    SettingsDialogLogic settingsLogic(backend.settingsDialog, boxes, ports.location, backend.user);
    backend.settingsDialog.SetEvents(&settingsLogic);
    settingsLogic.Created();

    window.CentreOnScreen();
    window.show();
    window.SetFocus(Control::StartButton);
    return app.exec();
}
