#include "core/report/OsText.h"

#include <cstdint>

namespace {

// A version number as "%d" shows it: signed.
QString Decimal(std::uint32_t value) { return QString::number(static_cast<std::int32_t>(value)); }

}  // namespace

// "Linux %d.%d (Build %d)", or "(Build %d: %s)" with the distribution's name.
QString BuildOSText(const OsVersionInfo& version) {
    const QString text =
        QStringLiteral("Linux %1.%2").arg(Decimal(version.MajorVersion), Decimal(version.MinorVersion));
    const QString build = Decimal(version.BuildNumber);
    if (version.distribution.isEmpty()) return text + QStringLiteral(" (Build %1)").arg(build);
    return text + QStringLiteral(" (Build %1: %2)").arg(build, version.distribution);
}
