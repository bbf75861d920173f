/*
 * Builds one sentence about an import from the store's counts, naming only those above zero. Three
 * added and one refused in runs.json read, untranslated, "runs.json: 3 run(s) added; 1 refused."
 */
#include "core/formats/ImportCounts.h"

#include <QCoreApplication>
#include <QStringList>

QString ImportCountsText(const AddedRuns& added, const QString& file) {
    QStringList parts;
    if (added.added > 0) parts << QCoreApplication::translate("ImportCounts", "%n run(s) added", nullptr, added.added);
    if (added.alreadyStored > 0)
        parts << QCoreApplication::translate("ImportCounts", "%n already stored", nullptr, added.alreadyStored);
    if (added.storedDifferent > 0)
        parts << QCoreApplication::translate("ImportCounts", "%n already stored (different content kept)", nullptr,
                                             added.storedDifferent);
    const int refused = static_cast<int>(added.refused.size());
    if (refused > 0) parts << QCoreApplication::translate("ImportCounts", "%n refused", nullptr, refused);
    // With all four counts at zero there is nothing to join.
    if (parts.isEmpty()) return QCoreApplication::translate("ImportCounts", "%1 holds no run.").arg(file);
    // Both texts go in by one call, so a "%2" in the file name stays as it is.
    return QCoreApplication::translate("ImportCounts", "%1: %2.").arg(file, parts.join(QStringLiteral("; ")));
}
