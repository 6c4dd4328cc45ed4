// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The program's texts are written in French. Another language is spoken
// where the user asks for one the program is translated into; Qt's own
// texts (dialogs, standard buttons, a field's context menu) then follow the
// same language, so that a window never mixes two.

// The first of the user's languages, in their order of preference, that is
// French or has a translation; French when none does ("C" included).
QLocale::Language spokenLanguage(const QStringList &uiLanguages);

// Installs the program's translation and Qt's for the language the user's
// environment asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads
// them). The translators live as long as the application.
void installTranslations(QCoreApplication &application);
