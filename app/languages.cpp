// SPDX-License-Identifier: GPL-3.0-or-later
#include "languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString programTranslations = QStringLiteral(":/i18n/talvin_%1.qm");

QString languageCode(QLocale::Language language)
{
    // QLocale fills in a default territory, so German is named "de_DE" and the part before the
    // underscore, "de", goes into the file names.
    return QLocale(language).name().section(QLatin1Char('_'), 0, 0);
}

void install(QCoreApplication &application, const QString &fileName)
{
    auto *translator = new QTranslator(&application);
    // A loaded translator stays owned by the application; one whose file is missing or unreadable
    // is deleted at once, and the texts stay untranslated.
    if (translator->load(fileName))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}

QLocale::Language spokenLanguage(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::French)
            return language;
        // "C" and names Qt does not know give no language of their own.
        if (language == QLocale::C || language == QLocale::AnyLanguage)
            continue;
        // The embedded file's existence decides, so no list of languages has to be kept in step
        // with the translations.
        if (QFile::exists(programTranslations.arg(languageCode(language))))
            return language;
    }
    return QLocale::French;
}

void installTranslations(QCoreApplication &application)
{
    const QLocale::Language language = spokenLanguage(QLocale().uiLanguages());
    const QString code = languageCode(language);
    // French needs no program file, since the source texts are French, but Qt's own are English
    // and still need qtbase_fr.
    if (language != QLocale::French)
        install(application, programTranslations.arg(code));
    install(application, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(code));
}
