// Adds runs to a results store one transaction each, as many programs on many machines do at once.
// store_writer ADDRESS COUNT PREFIX; exit 0 when every run was added.
#include "store/SqlRunStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) return 2;
    const ParsedStoreAddress address = ParseStoreAddress(args[1]);
    if (!address.address) return 2;
    SqlRunStore store(*address.address);
    try {
        for (int i = 0; i < args[2].toInt(); ++i) {
            RunRecord run;
            run.date = QDateTime::currentDateTime();
            run.runId = QStringLiteral("%1-%2").arg(args[3]).arg(i);
            run.machineId = args[3];
            run.host = args[3];
            if (store.Add({run}).added != 1) return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
