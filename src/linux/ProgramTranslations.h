#pragma once

class QCoreApplication;

// The program's texts are written in Japanese; any other desktop language reads them in English (or in
// a language whose translations/tavorn_<language>.ts is added). Qt's own dialogs follow the same choice.
void InstallTranslations(QCoreApplication& app);
