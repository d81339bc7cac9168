#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include "base/Words.h"

// Takes away what InstallTranslations() installed: the window and job:: speak English again.
inline void BackToEnglish() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    job::Words::SetTranslator({});
}
