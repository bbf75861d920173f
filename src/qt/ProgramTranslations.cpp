/*
 * Picks the program's texts by the desktop's languages, then Qt's own texts by the file that
 * loaded, so both speak the same language.
 */
#include "qt/ProgramTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString Translations = QStringLiteral(":/i18n");

// Qt's own texts (standard buttons, file dialogs) in the language the program speaks.
void InstallQtTranslation(QCoreApplication& app, const QLocale& language) {
    auto* qt = new QTranslator(&app);
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

}  // namespace

void InstallTranslations(QCoreApplication& app) {
    auto* program = new QTranslator(&app);
    // The first preferred language with a file wins; only its language part counts, so de_AT looks
    // for tavorn_de.
    for (const QString& name : QLocale().uiLanguages())
        if (program->load(QStringLiteral("tavorn_") + QLocale(name).name().section(QLatin1Char('_'), 0, 0),
                          Translations))
            break;
    if (program->isEmpty() && !program->load(QStringLiteral("tavorn_en"), Translations)) return;
    QCoreApplication::installTranslator(program);
    // After the fall to English this is English too, whatever the desktop's language.
    InstallQtTranslation(app, QLocale(program->language()));
}
