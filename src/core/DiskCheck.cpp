/*
 * Decides whether a run may start. Nothing is returned: a refusal shows an error box and sets the
 * stopped flag in the run state, which the caller has to read. Claiming the location clears
 * leftovers, so free space is read again afterwards and only the second figure is judged.
 */
#include "core/DiskCheck.h"

#include "core/RoundHalfEven.h"
#include "core/settings/StoredSettings.h"

#include <QCoreApplication>

namespace {

constexpr std::int64_t RequiredFreeMiB = 250;
constexpr double BytesPerMiB = 1048576.0;

void StopWith(MessageBoxes& boxes, RunState& store, const QString& text) {
    store.stopped = true;
    boxes.Show(text, BoxIcon::Error);
}

}  // namespace

void DiskCheck(MessageBoxes& boxes, WorkLocationPorts location, RunState& store, WorkFiles& files) {
    ReadWorkDrive(location.settings, store);
    const QString noInformation =
        QCoreApplication::translate("DiskCheck", "HDD情報が取得できません。計測を中止します。");
    double total = 0;
    double free = 0;
    // a location that cannot be probed is not there to be locked
    if (!location.drives.FreeSpace(store.workDrive, total, free)) return StopWith(boxes, store, noInformation);
    if (!files.ClaimWorkLocation())
        return StopWith(
            boxes, store,
            QCoreApplication::translate("DiskCheck", "別の計測がこの作業場所を使用しています。計測を中止します。"));
    // again, with the leftovers gone
    if (!location.drives.FreeSpace(store.workDrive, total, free)) return StopWith(boxes, store, noInformation);
    // Rounded to whole MiB before comparing, so 249.6 MiB free counts as 250 and passes.
    if (RoundHalfEven(free / BytesPerMiB) < RequiredFreeMiB)
        StopWith(boxes, store,
                 QCoreApplication::translate("DiskCheck", "HDDの空き領域が不足しています。計測を中止します。"));
}
