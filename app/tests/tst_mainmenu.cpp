// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar's entries, the manual, the About box, and what the program
// keeps between runs and where it opens.
#include "app/tests/buildform.h"

#include "app/appsettings.h"
#include "app/manualwindow.h"
#include "app/windowplacement.h"
#include "app/windowzoom.h"

#include "tests/support/guitestmain.h"

#include "widgets/tedit.h"
#include "widgets/tchart.h"
#include "widgets/tradiobutton.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

// Builds and shows a new main window for each test, then finds the menu actions by object name and
// triggers them or compares them with a table. A function ending in _data fills the rows that its
// namesake fetches, and init() and cleanup() run around each row, so no window state passes from
// one to the next. The choice of manual page, the remembered zoom and the window placement are
// checked by calling their functions directly. The manual's wording is read from the resource
// pages as plain text, or from the opened manual window.
class TestMainMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first init(), so that no form is built before QStandardPaths has
    // switched to its test locations.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    // Runs after a failed test too, so a check that returns early leaves no window behind for the
    // next one.
    void cleanup() { m_form.reset(); }

    void entries_data();
    void entries();
    void shortcutsDoNotTypeIntoFields();
    void zoomEntriesZoom();
    void escapeLeavesFullScreenOnly();
    void manualOpens();
    void manualFollowsTheLanguage_data();
    void manualFollowsTheLanguage();
    void englishNamesTheDiffractionAngleOnce();
    void manualStatesTheSignConventions_data();
    void manualStatesTheSignConventions();
    void aboutBoxTexts();
    void zoomIsRemembered();
    void windowPlacement_data();
    void windowPlacement();

private:
    // Returns null for an unknown name. Only entries() checks for that; the other tests
    // dereference the result at once, so the names they pass must exist.
    QAction *action(const char *name) const;
    std::unique_ptr<TForm1> m_form;
};

// The chart's page is asked for before the window is shown, so tests may use Chart1 and its
// neighbours at once. If the window is not exposed in time, the check fails and Qt Test skips the
// test function itself.
void TestMainMenu::init()
{
    m_form = buildForm();
    m_form->ensurePageMade(m_form->TabSheet2);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

QAction *TestMainMenu::action(const char *name) const
{
    return m_form->findChild<QAction *>(QLatin1String(name));
}

void TestMainMenu::entries_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    // The object name doubles as the row's tag, so a failure names the action. Menu and text hold
    // accented letters and are read as UTF-8; names and keys are plain ASCII.
    const auto row = [](const char *menu, const char *name, const char *text, const char *keys) {
        QTest::newRow(name) << QString::fromUtf8(menu) << QString::fromLatin1(name) << QString::fromUtf8(text)
                            << QString::fromLatin1(keys);
    };
    row("&Fichier", "openSetupAction", "Ouvrir une configuration…", "Ctrl+O");
    row("&Fichier", "saveSetupAction", "Enregistrer la configuration…", "Ctrl+Shift+S");
    row("&Fichier", "defaultsAction", "Valeurs par défaut", "");
    row("&Fichier", "copyPictureAction", "Copier l'image", "Ctrl+Shift+C");
    row("&Fichier", "savePictureAction", "Enregistrer l'image…", "Ctrl+S");
    row("&Fichier", "exportPointsAction", "Exporter les points du graphique…", "");
    row("&Fichier", "printPreviewAction", "Aperçu avant impression…", "");
    row("&Fichier", "printAction", "Imprimer…", "Ctrl+P");
    row("&Fichier", "quitAction", "Quitter", "Ctrl+Q");
    // Several shortcuts share one cell, joined by "; " in the order the action lists them. An
    // empty cell means that the action has none.
    row("&Affichage", "zoomInAction", "Zoom avant", "Ctrl++; Ctrl+=");
    row("&Affichage", "zoomOutAction", "Zoom arrière", "Ctrl+-");
    row("&Affichage", "actualSizeAction", "Taille réelle", "Ctrl+0");
    row("&Affichage", "fullScreenAction", "Plein écran", "F11");
    row("&Affichage", "pictureCaptionAction", "Légende des images", "");
    row("&Aide", "manualAction", "Manuel de Talvin", "F1");
    row("&Aide", "aboutAction", "À propos de Talvin", "");
}

// Each entry is in its menu, enabled, with its shortcuts, and also the
// window's, so that the shortcut works wherever the focus is.
void TestMainMenu::entries()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QAction *entry = action(qPrintable(name));
    QVERIFY(entry);
    QCOMPARE(entry->text(), text);
    QVERIFY(entry->isEnabled());
    QStringList shortcuts;
    // PortableText spells the keys the same in every language, "Ctrl+Shift+S" for example, so the
    // table holds whatever the locale.
    for (const QKeySequence &sequence : entry->shortcuts())
        shortcuts << sequence.toString(QKeySequence::PortableText);
    QCOMPARE(shortcuts.join(QStringLiteral("; ")), keys);
    QVERIFY(m_form->actions().contains(entry));
    // The bar's own actions are the menus' titles, ampersand included, so "&Fichier" must match to
    // the letter. The entry is then looked for in that menu, not just somewhere in the bar.
    const QList<QAction *> menus = m_form->MainMenu1->actions();
    const auto holder = std::find_if(menus.begin(), menus.end(), [&](QAction *shown) { return shown->text() == menu; });
    QVERIFY(holder != menus.end());
    QVERIFY((*holder)->menu()->actions().contains(entry));
}

// Ctrl+= and Ctrl+0 belong to the zoom entries. Sent to a focused field, they must leave its
// starting text "0" alone; a typed "=" would show up in it.
void TestMainMenu::shortcutsDoNotTypeIntoFields()
{
    m_form->alphatxt->setFocus();
    QTest::keyClick(m_form->alphatxt, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(m_form->alphatxt, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_form->alphatxt->text(), QStringLiteral("0"));
}

void TestMainMenu::zoomEntriesZoom()
{
    action("zoomInAction")->trigger();
    QCOMPARE(m_form->Zoom->percent(), 110);
    action("zoomOutAction")->trigger();
    // Stepping out twice goes from 110 to 90, past 100, so the return to actual size below has
    // something to undo.
    action("zoomOutAction")->trigger();
    QCOMPARE(m_form->Zoom->percent(), 90);
    action("actualSizeAction")->trigger();
    QCOMPARE(m_form->Zoom->percent(), 100);
}

// The Escape action is enabled in full screen only. A disabled action does not take its shortcut,
// so in an ordinary window Escape stays free for other uses. The zoom object, the check mark and
// the enabled state must change together in both directions.
void TestMainMenu::escapeLeavesFullScreenOnly()
{
    QAction *leave = action("leaveFullScreenAction");
    QCOMPARE(leave->shortcut(), QKeySequence(Qt::Key_Escape));
    QVERIFY(!leave->isEnabled());
    action("fullScreenAction")->trigger();
    QVERIFY(m_form->Zoom->isFullScreen());
    QVERIFY(action("fullScreenAction")->isChecked());
    QVERIFY(leave->isEnabled());
    leave->trigger();
    QVERIFY(!m_form->Zoom->isFullScreen());
    QVERIFY(!action("fullScreenAction")->isChecked());
    QVERIFY(!leave->isEnabled());
}

void TestMainMenu::manualOpens()
{
    action("manualAction")->trigger();
    // The manual is a child of the form, which is how it is found here, yet it is a window of its
    // own.
    auto *manual = m_form->findChild<QTextBrowser *>(QStringLiteral("manualWindow"));
    QVERIFY(manual);
    QVERIFY(manual->isVisible() && manual->isWindow());
    const QString text = manual->toPlainText();
    // The snippets come from the French page and include the two error messages and the shortcuts
    // as a French keyboard names them: "Ctrl+Maj+C", not "Ctrl+Shift+C". The failing snippet is
    // printed.
    for (const char *part : {"Talvin réflexion", "Graphiques", "Talvin transmission", "sin β", "traits/mm",
                             "n'est pas une valeur entière correcte", "Opération en virgule flottante incorrecte",
                             "Ctrl+Maj+C", "F11", "PNG", "Aperçu avant impression"})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    // Asking again must reuse the window; a second browser would make the count 2.
    action("manualAction")->trigger();
    QCOMPARE(m_form->findChildren<QTextBrowser *>().size(), 1);
}

// The list is in order of preference, and the first language that has a page wins. German has
// none, so "de-DE, fr" gives the French page, and French is also the answer when nothing matches,
// as with "C".
void TestMainMenu::manualFollowsTheLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("page");
    QTest::newRow("French") << QStringList{QStringLiteral("fr-FR")} << QStringLiteral(":/manual/manual_fr.html");
    QTest::newRow("English first") << QStringList{QStringLiteral("en-GB"), QStringLiteral("fr-FR")}
                                   << QStringLiteral(":/manual/manual_en.html");
    QTest::newRow("German then French") << QStringList{QStringLiteral("de-DE"), QStringLiteral("fr")}
                                        << QStringLiteral(":/manual/manual_fr.html");
    QTest::newRow("C locale") << QStringList{QStringLiteral("C")} << QStringLiteral(":/manual/manual_fr.html");
}

void TestMainMenu::manualFollowsTheLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, page);
    QCOMPARE(manualSource(languages), page);
}

namespace {

// Gives the page as the reader sees it, without tags and with entities resolved. An unreadable
// page gives an empty string, which fails any search for a phrase but would pass a check that a
// word is absent, so look for an expected phrase first.
QString manualText(const QString &page)
{
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText();
}

}

// The window's quantity buttons, the manual and the chart's description say
// the same words in English.
void TestMainMenu::englishNamesTheDiffractionAngleOnce()
{
    QTranslator translation;
    QVERIFY(translation.load(QStringLiteral(":/i18n/talvin_en.qm")));
    // The translator is in place only while the form is built. Its captions stay English after the
    // removal, and nothing built later is affected.
    QCoreApplication::installTranslator(&translation);
    const std::unique_ptr<TForm1> english = buildForm();
    english->ensurePageMade(english->TabSheet2);
    QCoreApplication::removeTranslator(&translation);
    const QString diffraction = english->optdisp->text();
    QCOMPARE(diffraction, QStringLiteral("Diffraction angle"));
    const QString manual = manualText(QStringLiteral(":/manual/manual_en.html"));
    QVERIFY(manual.contains(english->optdev->text()));
    QVERIFY(manual.contains(diffraction));
    // The first letter is left out so that both "Dispersion" and "dispersion" are caught.
    QVERIFY(!manual.contains(QStringLiteral("ispersion")));

    // Installed again because the chart's description is made after the choice changes, and has to
    // come out in English as well.
    QCoreApplication::installTranslator(&translation);
    english->optdisp->assignChecked(true);
    const QString chart = QAccessible::queryAccessibleInterface(english->Chart1)->text(QAccessible::Description);
    QCoreApplication::removeTranslator(&translation);
    QVERIFY2(chart.startsWith(diffraction + QStringLiteral(" against the angle of incidence.")), qPrintable(chart));
}

// Both rows list the same five statements in the same order, one per language. The search is
// exact, so the minus sign in "β > −α" must be the same character as in the page.
void TestMainMenu::manualStatesTheSignConventions_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("French") << QStringLiteral(":/manual/manual_fr.html")
                            << QStringList{"β est compté positivement du côté où le rayon incident se prolonge",
                                           "Les ordres m > 0 s'en écartent vers le côté d'où vient le rayon incident",
                                           "à α = 0 le premier ordre part vers le bas à gauche",
                                           "les ordres m > 0 s'en écartent vers le rayon incident (β > −α)",
                                           "c'est l'angle entre le rayon diffracté et la réflexion du miroir"};
    QTest::newRow("English") << QStringLiteral(":/manual/manual_en.html")
                             << QStringList{"β is counted positive on the side where the incident ray goes on",
                                            "The orders m > 0 turn from it back toward the side the incident ray "
                                            "comes from",
                                            "at α = 0 the first order leaves to the lower left",
                                            "the orders m > 0 lie from it toward the incident ray (β > −α)",
                                            "it is the angle between the diffracted ray and the mirror reflection"};
}

void TestMainMenu::manualStatesTheSignConventions()
{
    QFETCH(QString, page);
    QFETCH(QStringList, parts);
    // Line breaks and runs of spaces become single spaces, so a phrase is found even where the
    // page wraps it.
    const QString manual = manualText(page).simplified();
    for (const QString &part : parts)
        QVERIFY2(manual.contains(part), qPrintable(part));
}

void TestMainMenu::aboutBoxTexts()
{
    QStringList texts;
    // The About box is modal and trigger() does not return until it closes, so the reading is
    // queued beforehand and runs inside the box's own event loop. Without a box the list stays
    // empty and the checks below fail.
    QTimer::singleShot(0, this, [&texts]() {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        for (const QLabel *line : box->findChildren<QLabel *>())
            texts << line->objectName() + QLatin1Char('=') + line->text();
        // Ends the modal loop; without it trigger() would wait for ever.
        box->close();
    });
    action("aboutAction")->trigger();
    const QString all = texts.join(QLatin1Char('\n'));
    // Each line reads "objectName=text", which ties a text to its label. The author's link is
    // matched only up to "http", and the Qt version is the one running, not the one compiled
    // against.
    for (const QString &part : {QStringLiteral("aboutName=<b>Talvin</b>"),
                                QStringLiteral("aboutVersion=Version " TALVIN_TEST_VERSION),
                                QStringLiteral("aboutDescription=Le réseau de diffraction plan"),
                                QStringLiteral("GPL-3.0-or-later"), QStringLiteral("https://www.gnu.org/licenses/gpl-3.0"),
                                QStringLiteral("aboutMaker=Page de l'auteur : <a href=\"http"),
                                QStringLiteral("aboutQt=Fonctionne avec Qt ") + QString::fromLatin1(qVersion())})
        QVERIFY2(all.contains(part), qPrintable(all));
}

void TestMainMenu::zoomIsRemembered()
{
    // Two different values in turn show that the second replaces the first. Ending on 100 leaves
    // normal size stored for whatever runs next.
    rememberZoomPercent(250);
    QCOMPARE(rememberedZoomPercent(), 250);
    rememberZoomPercent(100);
    QCOMPARE(rememberedZoomPercent(), 100);
}

// A frame that sticks out is moved just far enough to fit. On the small screen 113 + 496 = 609
// passes 600, so y becomes 600 - 496 = 104; to the right, x becomes 1024 - 776 = 248. A frame
// larger than the area goes to its top left corner. The second screen spans x from 1024 to 1824,
// which gives 1824 - 776 = 1048, and y becomes 600 - 488 = 112.
void TestMainMenu::windowPlacement_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QRect big(0, 0, 1024, 768);
    QTest::newRow("fits where it is") << QRect(195, 113, 776, 488) << big << QPoint(195, 113);
    QTest::newRow("runs below a small screen") << QRect(195, 113, 776, 496) << QRect(0, 0, 1024, 600)
                                               << QPoint(195, 104);
    QTest::newRow("runs off to the right") << QRect(400, 113, 776, 488) << big << QPoint(248, 113);
    QTest::newRow("above a top panel") << QRect(195, 10, 776, 488) << QRect(0, 32, 1024, 736) << QPoint(195, 32);
    QTest::newRow("larger than the screen") << QRect(195, 113, 1200, 900) << big << QPoint(0, 0);
    QTest::newRow("second screen") << QRect(2000, 113, 776, 488) << QRect(1024, 0, 800, 600) << QPoint(1048, 112);
}

void TestMainMenu::windowPlacement()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(placedWithin(frame, available), placed);
}

// The test class has Q_OBJECT in a source file, so the moc output must be included after it.
TALVIN_GUI_TEST_MAIN(TestMainMenu)

#include "tst_mainmenu.moc"
