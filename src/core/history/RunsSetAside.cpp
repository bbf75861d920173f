/*
 * Hands refused runs to the place that keeps them, then notes each; if Keep throws, no note claims
 * that a run was set aside.
 */
#include "core/history/RunsSetAside.h"

#include "core/history/RecordText.h"

#include <QCoreApplication>

void SetAsideRefused(RunsSetAside& aside, AddedRuns& added) {
    if (added.refused.isEmpty()) return;
    aside.Keep(added.refused);
    for (const RefusedRun& refused : added.refused)
        added.notes.append(
            QCoreApplication::translate("RunsSetAside", "The store refused %1 (%2); it was set aside in %3.")
                .arg(RunLabel(refused.run), refused.reason, aside.Name()));
}
