#pragma once

#include <QStringList>

class QCoreApplication;

// The languages the window speaks besides English: those whose translation is built into it,
// named as their files are ("de" for quarvel_de.qm).
QStringList TranslatedLanguages();

// Installs the program's own translation and Qt's (its dialogs, buttons and the command line's
// help) for the first of languages the program speaks, languages being the user's in their
// order of preference (QLocale::system().uiLanguages()). English, or a language before any the
// program speaks, installs nothing: the texts stay as they are written. The words job:: makes
// go through the same translation. Returns the language chosen, or an empty string.
QString InstallTranslations(QCoreApplication& application, const QStringList& languages);
