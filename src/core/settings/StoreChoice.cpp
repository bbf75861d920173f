/*
 * Walks the sources from strongest to weakest and returns at the first hit; the texts count only
 * when non-empty, the files as soon as they hold a value.
 */
#include "core/settings/StoreChoice.h"

StoreChoice ChooseStore(const StoreNamings& namings) {
    if (!namings.option.isEmpty()) return {namings.option, QStringLiteral("--store")};
    if (!namings.environment.isEmpty()) return {namings.environment, StoreEnvironmentVariable};
    if (namings.user) return {namings.user->value, namings.user->file};
    if (namings.system) return {namings.system->value, namings.system->file};
    return {};
}
