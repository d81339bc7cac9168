#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string_view>

#include "base/Words.h"

namespace {

// Where the translation files are: the program's own are built into it; Qt's are the system's
// on Linux (Debian's qt6-translations-l10n) and built into the Windows program.
const QString kOwnFolder = QStringLiteral(":/i18n");
const QString kBuiltInQtFolder = QStringLiteral(":/qt-i18n");

bool LoadQt(QTranslator& translator, const QString& language) {
    for (const QString& folder :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath), kBuiltInQtFolder}) {
        if (translator.load(QStringLiteral("qtbase_") + language, folder)) {
            return true;
        }
    }
    return false;
}

// Chinese is told apart by its script (zh-SG is written simplified, zh-HK traditional),
// Portuguese by its country; other languages are one translation for all their countries.
bool Speaks(const QLocale& ours, const QLocale& wanted) {
    if (ours.language() != wanted.language()) {
        return false;
    }
    if (ours.language() == QLocale::Chinese) {
        return ours.script() == wanted.script();
    }
    if (ours.language() == QLocale::Portuguese) {
        return ours.territory() == wanted.territory();
    }
    return true;
}

}  // namespace

QStringList TranslatedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(kOwnFolder).entryList({QStringLiteral("quarvel_*.qm")})) {
        languages << file.mid(8).chopped(3);  // "quarvel_pt_BR.qm": "pt_BR"
    }
    return languages;
}

QString InstallTranslations(QCoreApplication& application, const QStringList& languages) {
    for (const QString& wanted : languages) {
        const QLocale locale(wanted);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
            return {};
        }
        QString chosen;
        for (const QString& language : TranslatedLanguages()) {
            if (Speaks(QLocale(language), locale)) {
                chosen = language;
                break;
            }
        }
        if (chosen.isEmpty()) {
            continue;
        }
        auto* own = new QTranslator(&application);
        if (!own->load(QStringLiteral("quarvel_") + chosen, kOwnFolder)) {
            delete own;
            continue;
        }
        // Qt's words first: the translator installed last is asked first, and ours carries
        // what Qt's lacks or says otherwise (French spacing in the command line's help).
        auto* qt = new QTranslator(&application);
        if (LoadQt(*qt, chosen)) {
            QCoreApplication::installTranslator(qt);
        } else {
            delete qt;
        }
        QCoreApplication::installTranslator(own);
        job::Words::SetTranslator(
            [](const char* english) {
                return QCoreApplication::translate("Words", english).toStdString();
            },
            [](const char* english, const char* disambiguation, int n) {
                return QCoreApplication::translate("Words", english, disambiguation, n)
                    .toStdString();
            },
            [locale = QLocale(chosen)](std::string_view letter) {
                return locale.toLower(QString::fromUtf8(letter.data(), qsizetype(letter.size())))
                    .toStdString();
            });
        return chosen;
    }
    return {};
}
