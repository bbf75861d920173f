#include "core/report/OsText.h"

namespace {

struct NameAndBuild {
    QString name;
    std::int32_t build;
};

NameAndBuild ChooseNameAndBuild(const OsVersionInfo& version) {
    const auto wholeBuild = static_cast<std::int32_t>(version.BuildNumber);
    const std::int32_t lowBuild = static_cast<std::int32_t>(version.BuildNumber & 0xFFFF);
    switch (version.PlatformId) {
    case PlatformIdWindows9x:
        return {version.MinorVersion == 0 ? QStringLiteral("Windows95") : QStringLiteral("Windows98"), lowBuild};
    case PlatformIdWindowsNT:
        return {version.MajorVersion < 5 ? QStringLiteral("WindowsNT") : QStringLiteral("Windows2000"), wholeBuild};
    case PlatformIdLinux: return {QStringLiteral("Linux"), wholeBuild};
    default: return {QStringLiteral("Windows"), 0};
    }
}

// A version number as "%d" shows it: signed.
QString Decimal(std::uint32_t value) { return QString::number(static_cast<std::int32_t>(value)); }

bool ReportsBuild(int platformId) {
    return platformId == PlatformIdWindows9x || platformId == PlatformIdWindowsNT || platformId == PlatformIdLinux;
}

// "%s %d.%d", with " (Build %d)" or " (Build %d: %s)" where the platform reports a build.
QString FormatOsText(const OsVersionInfo& version, const NameAndBuild& chosen, const QString& servicePack) {
    const QString text = QStringLiteral("%1 %2.%3").arg(chosen.name, Decimal(version.MajorVersion),
                                                         Decimal(version.MinorVersion));
    if (!ReportsBuild(version.PlatformId)) return text;
    const QString build = QString::number(chosen.build);
    if (servicePack.isEmpty()) return text + QStringLiteral(" (Build %1)").arg(build);
    return text + QStringLiteral(" (Build %1: %2)").arg(build, servicePack);
}

}  // namespace

OsDescription BuildOSText(const OsVersionInfo& version) {
    const NameAndBuild chosen = ChooseNameAndBuild(version);
    // Windows 98 Second Edition reports its service pack as two blanks.
    const bool secondEdition = chosen.name == QLatin1String("Windows98") && version.CSDVersion == QLatin1String("  ");
    const QString servicePack = secondEdition ? QStringLiteral("Service Pack 1") : version.CSDVersion;
    return {chosen.name, chosen.build, FormatOsText(version, chosen, servicePack)};
}
