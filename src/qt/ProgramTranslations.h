#pragma once

class QCoreApplication;

// The original window's texts are written as the original program has them (Japanese hints, English
// captions), the texts added since in English. A Japanese desktop reads the added texts in Japanese and the
// original ones as written; any other desktop language reads all of them in plain English (or in a language
// whose translations/tavorn_<language>.ts is added). Qt's own dialogs follow the same choice.
void InstallTranslations(QCoreApplication& app);
