// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the window: every control's role, name,
// description, value and actions, and the drawings' and chart's
// descriptions as the diagrams change.
#include "buildform.h"

#include "app/windowzoom.h"

#include "tests/support/browserstub.h"
#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"
#include "tests/support/tooltipover.h"

#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/tgroupbox.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"
#include "widgets/tupdown.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QTabBar>
#include <QToolButton>
#include <QTranslator>
#include <QUrl>

#include <map>
#include <utility>

using namespace widgets;

namespace {

// English for the spin arrows, as a translation file would give it.
class ArrowsInEnglish : public QTranslator
{
public:
    // Answers two source texts of the context TForm1. The null string returned for the rest tells
    // Qt that there is no translation, so those texts stay in French.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "TForm1") != 0)
            return {};
        // The %1 is kept for the form to fill with the field's name: "alpha : augmenter" in French
        // becomes "alpha: up".
        if (qstrcmp(source, "%1 : augmenter") == 0)
            return QStringLiteral("%1: up");
        if (qstrcmp(source, "%1 : diminuer") == 0)
            return QStringLiteral("%1: down");
        return {};
    }
    // No file is loaded here, so the base class would call itself empty, and installTranslator
    // announces a language change only for a translator that is not empty.
    bool isEmpty() const override { return false; }
};

// Qt keeps the interface in its own cache and owns it, so callers must not delete what they get.
QAccessibleInterface *heardAs(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The tip shown with the pointer resting on a control, and its description
// as assistive technology reads it; a page's tip is its tab's, whose
// description the tab bar's button also gives.
std::pair<QString, QString> tipAndDescription(const TForm1 &form, const QString &control)
{
    // A name that matches no widget gives two empty strings, which the calling test then reports
    // as "no tip".
    auto *widget = form.findChild<QWidget *>(control);
    if (!widget)
        return {};
    if (auto *page = qobject_cast<TTabSheet *>(widget)) {
        // A page has no area of its own to point at for its tip, so the pointer is put on the
        // middle of its tab in the tab bar.
        QTabBar *bar = form.PageControl1->tabBar();
        const int index = form.PageControl1->indexOf(page);
        // The tab bar's interface lists the tabs as its first children, in tab order, so the
        // page's index is also the child's index.
        const QString tabDescription = QAccessible::queryAccessibleInterface(bar)->child(index)->text(
            QAccessible::Description);
        const QString described = QAccessible::queryAccessibleInterface(page)->text(QAccessible::Description);
        // When the tab and the page are described differently, both texts are returned with ≠
        // between them. That joined text cannot equal the tip, so the caller's comparison fails
        // and prints the two descriptions.
        return {toolTipOver(*bar, bar->tabRect(index).center()),
                tabDescription == described ? described : tabDescription + QStringLiteral(" ≠ ") + described};
    }
    // The spin button's arrows show their button's tip.
    auto *spin = qobject_cast<TUpDown *>(widget);
    // The pointer rests on the up arrow, but the description below is read from the spin button
    // itself: the two must agree although they come from different widgets.
    QWidget &pointed = spin ? *static_cast<QWidget *>(spin->upButton()) : *widget;
    return {toolTipOver(pointed, QPoint(pointed.width() / 2, pointed.height() / 2)),
            QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description)};
}

// Looks at direct children, not deeper, and keeps their order and any duplicates. The tests rely
// on both: they compare whole lists for the reading order and count a name to find it exposed
// twice.
QStringList childNames(QAccessibleInterface *parent, QAccessible::Role role)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i)->role() == role)
            names << parent->child(i)->text(QAccessible::Name);
    }
    return names;
}

}

// Lets QTest store a role in a data column and fetch it again. The macro specialises a Qt
// template, so it has to stand outside any namespace.
Q_DECLARE_METATYPE(QAccessible::Role)

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init before and cleanup after each test function, and for a function with data
    // once per row, so no row sees the edits of another.
    void init();
    void cleanup();

    // QtTest finds the rows of a test by name: the slot called like the test with _data at the
    // end. Renaming one of the two without the other leaves the test without its rows.
    void everyControlIsHeard_data();
    void everyControlIsHeard();
    void everyControlsTipIsItsDescription_data();
    void everyControlsTipIsItsDescription();
    void windowIsAFrameOfPageTabs();
    void labelsAreHeardInRayOrder_data();
    void labelsAreHeardInRayOrder();
    void movedLabelIsHeardWhereItIsShown_data();
    void movedLabelIsHeardWhereItIsShown();
    void spinButtonExposesTheAngle();
    void spinArrowsFollowTheLanguage();
    void drawingDescriptionFollowsEachRecompute_data();
    void drawingDescriptionFollowsEachRecompute();
    void failedRayIsNamed();
    void chartDescribesItsCurves();
    void logoIsReachedByTabAndOpenedByKey_data();
    void logoIsReachedByTabAndOpenedByKey();
    void drawingComesAfterTheLogoInTabOrder();
    void keyboardFocusIsShown_data();
    void keyboardFocusIsShown();

private:
    // Owned here and built anew by init; cleanup destroys it, so pointers taken from it are good
    // for one row.
    std::unique_ptr<TForm1> m_form;
    // Lives as long as the test object, unlike the form, so the addresses it has collected must be
    // cleared between rows.
    BrowserStub m_browser;
};

void TestAccessibility::init()
{
    m_form = buildForm();
    // The page is asked for by hand because the tests look up the chart without ever opening its
    // tab. It is made before the calculations below, so that they find it there.
    m_form->ensurePageMade(m_form->TabSheet2);
    // Both tabs are calculated once, one handler for each. The tests that follow therefore start
    // from filled labels and descriptions at 0 degrees, in order 1, with the deviation chosen.
    m_form->comcalcclick(nullptr);
    m_form->oncalcclick2(nullptr);
}

void TestAccessibility::cleanup()
{
    // Done here and not at the end of the logo test, because QtTest calls cleanup after a failed
    // check too, where the rest of the test body is skipped.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    m_browser.opened.clear();
    m_form.reset();
}

void TestAccessibility::everyControlIsHeard_data()
{
    // The values streamed into a row must follow this order of columns: control, role, name,
    // description, action.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("action");

    // Each control's description is its tip.
    const QString angle = QStringLiteral("Angle d'incidence α en degrés entiers ; flèches ↑ ↓ : pas à pas de 0 à 90");
    const QString density = QStringLiteral("Densité du réseau, en traits par millimètre, nombre entier ; recopiée sur "
                                           "l'autre onglet quand on quitte le champ");
    // The %1 takes the colour's name in the rows below, here and in the next template, so three
    // fields on two tabs share one wording.
    const QString wavelength = QStringLiteral("Longueur d'onde du rayon %1, en nanomètres entiers ; recopiée sur "
                                              "l'autre onglet quand on quitte le champ");
    const QString wavelengths = QStringLiteral("Longueurs d'ondes (nm) : %1");
    const QString spin = QStringLiteral("Augmente ou diminue l'angle d'incidence d'un degré, de 0 à 90 ; touches ↑ ↓ "
                                        "dans le champ de l'angle");
    const QString deviation = QStringLiteral("Étiquette chaque rayon de sa déviation, l'angle entre le rayon et "
                                             "l'ordre zéro : |α + β| en réflexion, l'écart à la réflexion miroir ; "
                                             "|α − β| en transmission ; pour les deux schémas et le graphique");
    const QString diffraction = QStringLiteral("Étiquette chaque rayon de son angle de diffraction β, compté depuis "
                                               "la normale ; pour les deux schémas et le graphique");
    // Serves both tabs: at 0 degrees sin α is 0, so the deviation is the size of β itself. For
    // blue, 450 × 1200 × 10⁻⁶ = 0,54, whose arcsine is 32,68°.
    const QString atZero = QStringLiteral("Rayon incident à 0°. Bleu, 450 nm : déviation 32,68°. Vert, 550 nm : "
                                          "déviation 41,3°. Rouge, 700 nm : déviation 57,14°.");
    // Then the working behind each angle.
    const QString reflectedAtZero = QStringLiteral(
        " Bleu, λ = 450 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 450 × 1200 × 10⁻⁶ − sin 0° = 0,54 ; β = 32,68° ; "
        "déviation |β + α| = 32,68°. Vert, λ = 550 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 550 × 1200 × 10⁻⁶ − "
        "sin 0° = 0,66 ; β = 41,3° ; déviation |β + α| = 41,3°. Rouge, λ = 700 nm, N = 1200 traits/mm, ordre 1 : "
        "sin β = 1 × 700 × 1200 × 10⁻⁶ − sin 0° = 0,84 ; β = 57,14° ; déviation |β + α| = 57,14°.");
    // In transmission the grating term is subtracted, so β comes out negative: sin β = 0 − 0,54
    // gives −32,68°. The deviation |α − β| is still 32,68°, which is why the labels read alike on
    // both tabs.
    const QString transmittedAtZero = QStringLiteral(
        " Bleu, λ = 450 nm, N = 1200 traits/mm, ordre 1 : sin β = sin 0° − 1 × 450 × 1200 × 10⁻⁶ = −0,54 ; "
        "β = −32,68° ; déviation |α − β| = 32,68°. Vert, λ = 550 nm, N = 1200 traits/mm, ordre 1 : sin β = sin 0° − "
        "1 × 550 × 1200 × 10⁻⁶ = −0,66 ; β = −41,3° ; déviation |α − β| = 41,3°. Rouge, λ = 700 nm, N = 1200 "
        "traits/mm, ordre 1 : sin β = sin 0° − 1 × 700 × 1200 × 10⁻⁶ = −0,84 ; β = −57,14° ; déviation |α − β| = "
        "57,14°.");
    // Qt's own name for the action is used, the same one a screen reader asks for when it presses
    // a button.
    const QString press = QAccessibleActionInterface::pressAction();
    // The empty string stands for the reflection tab and "2" for the transmission tab; *tab is
    // then the null character or '2', and serves as the condition below.
    for (const char *tab : {"", "2"}) {
        // Starts a row and fills its first column, then returns the row for the caller to stream
        // the other four. Both control names are passed in full because they follow no single
        // pattern: ntxt goes with n2txt, updown with UpDown1, talvin with Shape2.
        const auto row = [tab](const char *control, const char *transmissionControl) -> QTestData & {
            const QString name = *tab ? QString::fromLatin1(transmissionControl) : QString::fromLatin1(control);
            return QTest::addRow("%s", qPrintable(name)) << name;
        };
        // The drawing's description is the summary of the three rays followed by the working,
        // whose formula depends on the tab. The leading space of the working separates the two.
        row("pic", "pic2") << QAccessible::Graphic
                           << (*tab ? QStringLiteral("Schéma du réseau en transmission")
                                    : QStringLiteral("Schéma du réseau en réflexion"))
                           << atZero + (*tab ? transmittedAtZero : reflectedAtZero) << QString();
        row("talvin", "Shape2") << QAccessible::Graphic << QStringLiteral("Réseau") << QString() << QString();
        // An empty description is a demand here: the test checks that the ray labels have none,
        // since their name already says the colour, wavelength and angle.
        row("etikincident", "etikincident2") << QAccessible::StaticText << QStringLiteral("incident: 0 °")
                                             << QString() << QString();
        row("etikbleu", "etikbleu2") << QAccessible::StaticText << QStringLiteral("Bleu, 450 nm : 32,68°")
                                     << QString() << QString();
        row("etikvert", "etikvert2") << QAccessible::StaticText << QStringLiteral("Vert, 550 nm : 41,3°")
                                     << QString() << QString();
        row("etikrouge", "etikrouge2") << QAccessible::StaticText << QStringLiteral("Rouge, 700 nm : 57,14°")
                                       << QString() << QString();
        row("alphatxt", "alpha2txt") << QAccessible::EditableText << QStringLiteral("alpha") << angle << QString();
        row("lambb", "lambb2") << QAccessible::EditableText << wavelengths.arg(QStringLiteral("bleu"))
                               << wavelength.arg(QStringLiteral("bleu")) << QString();
        row("lambv", "lambv2") << QAccessible::EditableText << wavelengths.arg(QStringLiteral("vert"))
                               << wavelength.arg(QStringLiteral("vert")) << QString();
        row("lambr", "lambr2") << QAccessible::EditableText << wavelengths.arg(QStringLiteral("rouge"))
                               << wavelength.arg(QStringLiteral("rouge")) << QString();
        row("ntxt", "n2txt") << QAccessible::EditableText << QStringLiteral("Talvin: traits/mm") << density
                             << QString();
        row("updown", "UpDown1") << QAccessible::SpinBox << QStringLiteral("alpha : pas à pas") << spin << QString();
        row("comcalc", "comcalc2") << QAccessible::Button << QStringLiteral("Calc")
                                   << QStringLiteral("Recalcule le schéma avec les longueurs d'onde et la densité "
                                                     "saisies")
                                   << press;
        row("optdev", "optdev2") << QAccessible::RadioButton << QStringLiteral("Déviation") << deviation
                                 << QString();
        row("optdisp", "optdisp2") << QAccessible::RadioButton << QStringLiteral("Angle dispersion") << diffraction
                                   << QString();
        row("ordre", "ordre2") << QAccessible::SpinBox << QStringLiteral("Ordre de diffraction")
                               << QStringLiteral("L'ordre m des rayons diffractés, de -9 à 9, le même sur les deux "
                                                 "schémas et le graphique ; flèches ↑ ↓ : pas à pas")
                               << QString();
        row("animer", "animer2") << QAccessible::Button << QStringLiteral("Animer α")
                                 << QStringLiteral("Anime α : un degré par pas jusqu'à 90, puis jusqu'à 0, et ainsi de "
                                                   "suite, à la vitesse choisie dans le menu Affichage ; Espace sur "
                                                   "le schéma ; une touche, un clic ou un second appui l'arrête")
                                 << press;
        // The empty last column means that no action is looked for; the test does not then claim
        // that the control has none.
        row("tousordres", "tousordres2") << QAccessible::CheckBox << QStringLiteral("tous les ordres")
                                         << QStringLiteral("Trace aussi, plus clairs et numérotés, les autres ordres "
                                                           "qui sortent du réseau, et l'ordre zéro en gris")
                                         << QString();
    }
    QTest::newRow("Image1") << "Image1" << QAccessible::Link << "Ouvrir la page web de l'auteur"
                            << "Ouvre dans le navigateur la page web de l'auteur, http://example.org/talvin/" << press;
    // The chart's description is long and changes with the curves, so the row leaves it empty and
    // the test skips it for this one control; chartDescribesItsCurves checks it instead.
    QTest::newRow("Chart1") << "Chart1" << QAccessible::Graphic << "Talvin en réflexion" << QString() << QString();
}

void TestAccessibility::everyControlIsHeard()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, action);

    auto *widget = m_form->findChild<QWidget *>(control);
    // Stops a misspelt control name here, before the null widget is asked for its interface.
    QVERIFY(widget);
    QAccessibleInterface *heard = heardAs(widget);
    QCOMPARE(heard->role(), role);
    QCOMPARE(heard->text(QAccessible::Name), name);
    // An empty expected description is compared like any other, except for Chart1, where it means
    // that the text is checked elsewhere.
    if (!description.isEmpty() || control != QLatin1String("Chart1"))
        QCOMPARE(heard->text(QAccessible::Description), description);
    // Rows with an action are the buttons and the logo; the others leave the column empty and skip
    // the check.
    if (!action.isEmpty())
        QVERIFY(heard->actionInterface()->actionNames().contains(action));
    // Every control is found from the window down, where a screen reader looks.
    QAccessibleInterface *up = heard;
    // Climbs from the control to the child directly below the window. At each step the parent must
    // also list the child, because a screen reader goes downwards and would miss a control that
    // merely names its parent.
    while (up->parent() && up->parent()->object() != m_form.get()) {
        QVERIFY2(up->parent()->indexOfChild(up) >= 0, qPrintable(up->text(QAccessible::Name)));
        up = up->parent();
    }
    // The loop also ends when the parents run out; a missing parent here means that the climb
    // never reached the window.
    QVERIFY(up->parent());
}

void TestAccessibility::everyControlsTipIsItsDescription_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tip");

    // The tips pinned word for word; every other is checked against its
    // description and, in English, against the French one.
    const std::map<std::pair<bool, QString>, QString> pinned = {
        {{false, QStringLiteral("alphatxt")},
         QStringLiteral("Angle d'incidence α en degrés entiers ; flèches ↑ ↓ : pas à pas de 0 à 90")},
        {{true, QStringLiteral("alphatxt")},
         QStringLiteral("Angle of incidence α in whole degrees; arrows ↑ ↓: step by step from 0 to 90")},
        {{true, QStringLiteral("optdev2")},
         QStringLiteral("Labels each ray with its deviation, the angle between the ray and the zero order: |α + β| in "
                        "reflection, the angle from the mirror reflection; |α − β| in transmission; for both diagrams "
                        "and the chart")},
        {{true, QStringLiteral("optdisp")},
         QStringLiteral("Labels each ray with its diffraction angle β, counted from the normal; for both diagrams and "
                        "the chart")},
        {{true, QStringLiteral("TabSheet2")},
         QStringLiteral("The chosen angle against the angle of incidence, from 0 to 90°, for the reflection "
                        "grating's light: its three wavelengths, a lamp's lines or white light; Ctrl+Tab, "
                        "Ctrl+Shift+Tab: next, previous tab")},
    };
    QStringList controls;
    for (const char *tab : {"", "2"}) {
        for (const char *control : {"alphatxt", "lambb", "lambv", "lambr", "ntxt", "updown", "comcalc", "optdev",
                                    "optdisp", "ordre", "animer", "tousordres"}) {
            const QString name = QLatin1String(control) + QLatin1String(tab);
            // The transmission controls are mostly named by adding 2. Three are not and are mapped
            // by hand: updown2 to UpDown1, ntxt2 to n2txt and alphatxt2 to alpha2txt.
            controls << (name == QLatin1String("updown2") ? QStringLiteral("UpDown1")
                         : name == QLatin1String("ntxt2") ? QStringLiteral("n2txt")
                         : name == QLatin1String("alphatxt2") ? QStringLiteral("alpha2txt")
                                                              : name);
        }
    }
    // These four exist once and not per tab. With 12 controls on two tabs that makes 28 names, and
    // 56 rows in the two languages.
    controls << QStringLiteral("Image1") << QStringLiteral("TabSheet1") << QStringLiteral("TabSheet2")
             << QStringLiteral("TabSheet3");
    for (const bool english : {false, true}) {
        for (const QString &control : controls) {
            const auto tip = pinned.find({english, control});
            // The tag carries control and language, so that one row can be run or read in a
            // failure by itself.
            QTest::addRow("%s, %s", qPrintable(control), english ? "English" : "French")
                << english << control << (tip == pinned.end() ? QString() : tip->second);
        }
    }
}

void TestAccessibility::everyControlsTipIsItsDescription()
{
    QFETCH(bool, english);
    QFETCH(QString, control);
    QFETCH(QString, tip);

    // Read before any translator is installed, in the English rows too, where the French tip is
    // needed for comparison further down.
    const auto [frenchTip, frenchDescription] = tipAndDescription(*m_form, control);
    // Checked first, because a missing tip and a missing description are both empty and would pass
    // as equal.
    QVERIFY2(!frenchTip.isEmpty(), "no tip");
    QCOMPARE(frenchTip, frenchDescription);
    if (!english) {
        if (!tip.isEmpty())
            QCOMPARE(frenchTip, tip);
        return;
    }
    // The translation the program ships.
    QTranslator translation;
    // The file comes from the program's resources; if it cannot be loaded the row stops here and
    // does not go on to compare French with French.
    QVERIFY(translation.load(QStringLiteral(":/i18n/talvin_en.qm")));
    // The translator is installed just while the second form is built, which takes its texts at
    // that time. It is removed before the checks, so that a failed one cannot leave it installed
    // for the rows that follow.
    QCoreApplication::installTranslator(&translation);
    const std::unique_ptr<TForm1> translated = buildForm();
    QCoreApplication::removeTranslator(&translation);
    const auto [shown, described] = tipAndDescription(*translated, control);
    QCOMPARE(shown, described);
    // Qt falls back to the source text when a translation is missing, so a tip left untranslated
    // would come back in French and is caught here.
    QVERIFY2(shown != frenchTip, qPrintable(shown));
    if (!tip.isEmpty())
        QCOMPARE(shown, tip);
}

void TestAccessibility::windowIsAFrameOfPageTabs()
{
    QAccessibleInterface *window = heardAs(m_form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Talvin"));
    QAccessibleInterface *pages = heardAs(m_form->PageControl1);
    // Asking for the role PageTab leaves out whatever else the page control exposes. The order is
    // that of the tabs, with the chart between the two gratings.
    QCOMPARE(childNames(pages, QAccessible::PageTab),
             QStringList({"Talvin réflexion", "Graphiques", "Talvin transmission"}));
}

void TestAccessibility::labelsAreHeardInRayOrder_data()
{
    QTest::addColumn<bool>("transmission");
    QTest::newRow("reflection") << false;
    QTest::newRow("transmission") << true;
}

// The incident label first, then blue, green, red; the grating once, its
// shading left out.
void TestAccessibility::labelsAreHeardInRayOrder()
{
    QFETCH(bool, transmission);
    QAccessibleInterface *page = heardAs(transmission ? m_form->TabSheet3 : m_form->TabSheet1);
    // The whole list is compared, so a fifth text on the page, or a label out of place, fails as
    // well as a wrong name. The names are those at 0 degrees, left by init.
    QCOMPARE(childNames(page, QAccessible::StaticText),
             QStringList({"incident: 0 °", "Bleu, 450 nm : 32,68°", "Vert, 550 nm : 41,3°",
                          "Rouge, 700 nm : 57,14°"}));
    QCOMPARE(childNames(page, QAccessible::Graphic).count(QStringLiteral("Réseau")), 1);
    // The two graphics are the drawing and the grating; a shading exposed as a third would fail
    // here even under another name.
    QCOMPARE(childNames(page, QAccessible::Graphic).size(), 2);
}

void TestAccessibility::spinButtonExposesTheAngle()
{
    // The value is read from the field: a text set there, not through the spin button, must be
    // what the interface reports.
    m_form->alphatxt->setText(QStringLiteral("30"));
    QAccessibleValueInterface *value = heardAs(m_form->updown)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 30);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 90);
    // Taken once the call has returned, as a tool asking through AT-SPI
    // has its answer first.
    value->setCurrentValue(33);
    // Compared with no event handled in between, so the old angle must still be there. The next
    // line lets events run until the new one arrives.
    QCOMPARE(m_form->alphatxt->text(), QStringLiteral("30"));
    QTRY_COMPARE(m_form->alphatxt->text(), QStringLiteral("33"));
    // The label must have followed in the same step as the field, since nothing is waited for
    // here.
    QCOMPARE(m_form->etikincident->caption(), QStringLiteral("incident: 33 °"));
    // A value beyond the range ends at its limit: 120 is taken as 90.
    value->setCurrentValue(120);
    QTRY_COMPARE(value->currentValue().toInt(), 90);

    // A step that finds no ray is reported after the call, not inside it.
    ReportSpy reports;
    // With 2000 nm the equation asks for sin β = 2,4 − sin 85° ≈ 1,4, above 1, so red has no ray.
    m_form->lambr->setText(QStringLiteral("2000"));
    value->setCurrentValue(85);
    // Covers the edit of the wavelength as well as the call: neither may have reported anything
    // yet.
    QVERIFY(reports.texts().isEmpty());
    QTRY_VERIFY(!reports.texts().isEmpty());
    QCOMPARE(reports.messages().constFirst(), QStringLiteral("Opération en virgule flottante incorrecte."));
}

// Each arrow is named for its field and its step, in the user's language.
void TestAccessibility::spinArrowsFollowTheLanguage()
{
    // Collects four names, the up arrow before the down arrow, the reflection tab before the
    // transmission tab; the expected lists follow that order.
    const auto arrowNames = [](const TForm1 &form) {
        QStringList names;
        for (const TUpDown *spin : {form.updown, form.UpDown1})
            names << spin->upButton()->accessibleName() << spin->downButton()->accessibleName();
        return names;
    };
    QCOMPARE(arrowNames(*m_form), QStringList({"alpha : augmenter", "alpha : diminuer", "alpha : augmenter",
                                               "alpha : diminuer"}));
    ArrowsInEnglish english;
    // Same order as for the shipped translation: install, build, remove, then check. The form of
    // init is built before that and keeps its French names.
    QCoreApplication::installTranslator(&english);
    const std::unique_ptr<TForm1> translated = buildForm();
    QCoreApplication::removeTranslator(&english);
    // The field's name stays alpha because the translator answers for nothing but the two arrow
    // texts.
    QCOMPARE(arrowNames(*translated), QStringList({"alpha: up", "alpha: down", "alpha: up", "alpha: down"}));
}

void TestAccessibility::drawingDescriptionFollowsEachRecompute_data()
{
    QTest::addColumn<bool>("deviation");
    QTest::addColumn<QString>("expected");
    // For blue at 30 degrees: sin β = 0,54 − 0,5 = 0,04, so β = 2,29°, and adding the 30° of
    // incidence gives a deviation of 32,29°.
    QTest::newRow("deviation") << true
                               << "Rayon incident à 30°. Bleu, 450 nm : déviation 32,29°. Vert, 550 nm : déviation "
                                  "39,21°. Rouge, 700 nm : déviation 49,88°. Bleu, λ = 450 nm, N = 1200 traits/mm, "
                                  "ordre 1 : sin β = 1 × 450 × 1200 × 10⁻⁶ − sin 30° = 0,04 ; β = 2,29° ; déviation "
                                  "|β + α| = 32,29°. Vert, λ = 550 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 550 × "
                                  "1200 × 10⁻⁶ − sin 30° = 0,16 ; β = 9,21° ; déviation |β + α| = 39,21°. Rouge, λ = "
                                  "700 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 700 × 1200 × 10⁻⁶ − sin 30° = "
                                  "0,34 ; β = 19,88° ; déviation |β + α| = 49,88°.";
    // The same rays, but the angle is β itself. The summary repeats the label's form with two
    // digits before the comma, 02,29°, while the working writes 2,29°; the working also stops
    // before the deviation.
    QTest::newRow("diffraction angle") << false
                                       << "Rayon incident à 30°. Bleu, 450 nm : angle de diffraction 02,29°. Vert, "
                                          "550 nm : angle de diffraction 09,21°. Rouge, 700 nm : angle de "
                                          "diffraction 19,88°. Bleu, λ = 450 nm, N = 1200 traits/mm, ordre 1 : "
                                          "sin β = 1 × 450 × 1200 × 10⁻⁶ − sin 30° = 0,04 ; β = 2,29°. Vert, λ = "
                                          "550 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 550 × 1200 × 10⁻⁶ − "
                                          "sin 30° = 0,16 ; β = 9,21°. Rouge, λ = 700 nm, N = 1200 traits/mm, "
                                          "ordre 1 : sin β = 1 × 700 × 1200 × 10⁻⁶ − sin 30° = 0,34 ; β = 19,88°.";
}

void TestAccessibility::movedLabelIsHeardWhereItIsShown_data()
{
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("zoom");

    // The zoom is in percent. Each of the two cases runs at both, since a position right at 100
    // can be wrong once the drawing is scaled.
    for (const int zoom : {100, 200}) {
        QTest::addRow("red ray's end under the box, %d %%", zoom) << QStringLiteral("0") << QStringLiteral("etikrouge")
                                                                << zoom;
        QTest::addRow("incident ray's start below the drawing, %d %%", zoom)
            << QStringLiteral("90") << QStringLiteral("etikincident") << zoom;
    }
}

// A label moved into the drawing is reported where it is shown: inside the
// drawing, clear of the parameter box.
void TestAccessibility::movedLabelIsHeardWhereItIsShown()
{
    QFETCH(QString, alpha);
    QFETCH(QString, label);
    QFETCH(int, zoom);

    m_form->show();
    // Positions on the screen mean something once the window is really shown, so the test waits
    // for that before it measures.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Set before the angle, so that the label is placed with the zoom already in force.
    m_form->Zoom->setPercent(zoom);
    m_form->alphatxt->setText(alpha);
    auto *shown = m_form->findChild<TLabel *>(label);
    const QRect onScreen(shown->mapToGlobal(QPoint(0, 0)), shown->size());
    // The rectangle given to assistive technology must match the widget's own, in screen
    // coordinates, position and size alike.
    QCOMPARE(heardAs(shown)->rect(), onScreen);
    // The drawing starts at the page's top left corner and grows with the zoom: at 200 % its 600 x
    // 400 become 1200 x 800.
    const QRect drawing(m_form->TabSheet1->mapToGlobal(QPoint(0, 0)), QSize(600, 400) * zoom / 100);
    QVERIFY(drawing.contains(onScreen));
    QVERIFY(!QRect(m_form->GroupBox1->mapToGlobal(QPoint(0, 0)), m_form->GroupBox1->size()).intersects(onScreen));
}

// Typing the angle recomputes; the description says what the labels show.
// (Its announcement is heard through AT-SPI, in the real-window test.)
void TestAccessibility::drawingDescriptionFollowsEachRecompute()
{
    QFETCH(bool, deviation);
    QFETCH(QString, expected);
    // The deviation is already chosen in a new form, so one row alone has to switch. It does so
    // before the angle is typed, and the recompute then uses the choice.
    if (!deviation)
        m_form->optdisp->assignChecked(true);
    // The typed digits must replace the old angle; without the selection they would be added to
    // the text already there.
    m_form->alphatxt->selectAll();
    QTest::keyClicks(m_form->alphatxt, QStringLiteral("30"));
    QCOMPARE(heardAs(m_form->pic)->text(QAccessible::Description), expected);
    // Ties the description to the label: both must show the same figures in the same form, not
    // merely the same angle.
    QVERIFY(expected.contains(m_form->etikbleu->caption()));
    QCOMPARE(heardAs(m_form->etikrouge)->text(QAccessible::Name),
             QStringLiteral("Rouge, 700 nm : ") + m_form->etikrouge->caption());
}

void TestAccessibility::failedRayIsNamed()
{
    ReportSpy reports;
    // At 30 degrees, 2000 nm gives sin β = 2,4 − 0,5 = 1,9, so green has no ray while blue and red
    // keep theirs.
    m_form->alphatxt->setText(QStringLiteral("30"));
    m_form->lambv->setText(QStringLiteral("2000"));
    // The handler fails for want of a green ray; running it through runReported turns the failure
    // into the report compared next.
    TApplication::instance().runReported([this]() { m_form->comcalcclick(nullptr); });
    QCOMPARE(reports.messages(), QStringList{QStringLiteral("Opération en virgule flottante incorrecte.")});
    // One failed ray must not silence the others: blue and red are described as usual, and green
    // says why it is missing, in the summary and in the working.
    QCOMPARE(heardAs(m_form->pic)->text(QAccessible::Description),
             QStringLiteral("Rayon incident à 30°. Bleu, 450 nm : déviation 32,29°. Vert, 2000 nm : pas de rayon "
                            "diffracté, l'équation du réseau n'a pas de solution. Rouge, 700 nm : déviation 49,88°. "
                            "Bleu, λ = 450 nm, N = 1200 "
                            "traits/mm, ordre 1 : sin β = 1 × 450 × 1200 × 10⁻⁶ − sin 30° = 0,04 ; β = 2,29° ; "
                            "déviation |β + α| = 32,29°. Vert, λ = 2000 nm, N = 1200 traits/mm, ordre 1 : sin β = "
                            "1 × 2000 × 1200 × 10⁻⁶ − sin 30° = 1,9 ; |sin β| > 1 : pas de rayon diffracté dans "
                            "cet ordre. Rouge, λ = 700 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 700 × 1200 × "
                            "10⁻⁶ − sin 30° = 0,34 ; β = 19,88° ; déviation |β + α| = 49,88°."));
    // The green label, without a ray, is empty and named after its wavelength.
    QCOMPARE(m_form->etikvert->caption(), QString());
    // The name is the colour and wavelength followed by the caption, so with an empty caption it
    // ends in the colon and a space.
    QCOMPARE(heardAs(m_form->etikvert)->text(QAccessible::Name), QStringLiteral("Vert, 2000 nm : "));

    // Setting the text is enough to recompute. A text that is no whole number adds a second report
    // to the one above, and the description then gives the reason in place of all three rays.
    m_form->alphatxt->setText(QStringLiteral("x"));
    QCOMPARE(reports.texts().size(), 2);
    QCOMPARE(heardAs(m_form->pic)->text(QAccessible::Description),
             QStringLiteral("Aucun rayon tracé : 'x' n'est pas une valeur entière correcte."));
}

void TestAccessibility::chartDescribesItsCurves()
{
    const QString described = heardAs(m_form->Chart1)->text(QAccessible::Description);
    // Fixed pieces are compared and not the whole text: the start, then the join between the end
    // of the blue curve and the start of the green one.
    QVERIFY2(described.startsWith(QStringLiteral("Déviation selon l'angle d'incidence. Bleu, 450 nm : 32,68° à 0°, "
                                                 "minimum ")),
             qPrintable(described));
    QVERIFY2(described.contains(QStringLiteral(" à 90°. Vert, 550 nm : 41,3° à 0°")), qPrintable(described));
    // The chart is heard as one graphic with no parts to step into, so its description has to
    // carry everything, and Tab must be able to reach it.
    QCOMPARE(heardAs(m_form->Chart1)->childCount(), 0);
    QVERIFY(m_form->Chart1->focusPolicy() & Qt::TabFocus);

    m_form->optdisp->assignChecked(true);
    const QString other = heardAs(m_form->Chart1)->text(QAccessible::Description);
    // β falls as α grows, so the minimum lies at the last point: sin β = 0,54 − sin 90° = −0,46,
    // which gives -27,39°.
    QVERIFY2(other.startsWith(QStringLiteral("Angle de diffraction selon l'angle d'incidence. Bleu, 450 nm : 32,68° "
                                             "à 0°, minimum -27,39° à 90°, -27,39° à 90°.")),
             qPrintable(other));

    // In order 2 each curve is said from its first point, and the chart's
    // notes after the curves.
    const ReportSpy reports;
    TApplication::instance().runReported([this]() { m_form->ordre->assignValue(2); });
    const QString second = heardAs(m_form->Chart1)->text(QAccessible::Description);
    // A curve starts where 2 × λ × N − sin α comes down to 1. Blue: 1,08 − sin α <= 1 from 4,6°,
    // so at 5° in whole degrees. Green needs sin α >= 0,32, reached at 19°, and red 0,68, reached
    // at 43°.
    for (const char *first : {"° à 5°, minimum ", "° à 19°, minimum ", "° à 43°, minimum "})
        QVERIFY2(second.contains(QString::fromUtf8(first)), qPrintable(second));
    QVERIFY2(second.endsWith(QStringLiteral(" à 90°. Pas de solution pour 450 nm avant α = 5°. Pas de solution pour "
                                            "550 nm avant α = 19°. Pas de solution pour 700 nm avant α = 43°.")),
             qPrintable(second));
}

void TestAccessibility::logoIsReachedByTabAndOpenedByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestAccessibility::logoIsReachedByTabAndOpenedByKey()
{
    QFETCH(int, key);
    m_form->show();
    // Keyboard focus belongs to the active window, so being visible is not enough for the checks
    // of focusWidget below.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // Sends http addresses to the stub's slot "open", so that no browser is started and the
    // address can be compared.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
    m_form->optdev->setFocus(Qt::TabFocusReason);
    // One Tab leaves the pair of radio buttons: the focus goes to the logo and not to optdisp.
    QTest::keyClick(m_form->optdev, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_form->Image1);
    QTest::keyClick(m_form->Image1, Qt::Key(key));
    // Comparing the whole list also shows that one key press opens the page once, not twice.
    QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(QStringLiteral("http://example.org/talvin/"))});
}

// The drawing takes the focus from the keyboard, after the box, for its
// context menu; a click on it leaves the focus where it was.
void TestAccessibility::drawingComesAfterTheLogoInTabOrder()
{
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->Image1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_form->Image1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_form->pic);
    // The page must be the active one before its controls can take the focus.
    m_form->PageControl1->setActivePage(m_form->TabSheet3);
    m_form->optdev2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(m_form->optdev2, Qt::Key_Tab);
    // Two Tabs are needed on this tab, because the Calc button comes between the radio buttons and
    // the drawing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_form->pic2);
    // The focus is put on a field first, so that a click which moved it to the drawing would be
    // seen.
    m_form->alpha2txt->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(m_form->pic2, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), m_form->alpha2txt);
}

void TestAccessibility::keyboardFocusIsShown_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    // Columns: the page to open, the control to start from, the key to press there, and the
    // control which must then have the focus. Page 0 is the reflection tab and page 2 the
    // transmission tab.
    QTest::newRow("reflection Calc") << 0 << QStringLiteral("lambr") << int(Qt::Key_Tab) << QStringLiteral("comcalc");
    QTest::newRow("transmission Calc") << 2 << QStringLiteral("optdev2") << int(Qt::Key_Tab)
                                       << QStringLiteral("comcalc2");
    // Goes backwards: Shift+Tab from the angle's field, the first on the page, leads up to the
    // tabs.
    QTest::newRow("tabs") << 0 << QStringLiteral("alphatxt") << int(Qt::Key_Backtab) << QStringLiteral("PageControl1");
}

// A control reached by the keyboard looks other than it does without the
// focus; once the focus leaves, it looks as it did before it came.
void TestAccessibility::keyboardFocusIsShown()
{
    QFETCH(int, page);
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, control);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_form->PageControl1->setActivePage(m_form->findChildren<TTabSheet *>().at(page));
    QWidget *previous = m_form->findChild<QWidget *>(before);
    QWidget *shown = m_form->findChild<QWidget *>(control);
    // The page control passes the keyboard focus to its tab bar, so the bar is the widget to
    // picture and to compare with focusWidget.
    if (auto *pages = qobject_cast<TPageControl *>(shown))
        shown = pages->tabBar();
    // Taken before the key is pressed; it is the reference for both the difference and the return
    // to the old look.
    const QImage unfocused = shown->grab().toImage();
    previous->setFocus(Qt::TabFocusReason);
    QTest::keyClick(previous, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget(), shown);
    const QImage focused = shown->grab().toImage();
    // Tab moves the focus on, whichever key brought it. The picture must then equal the first one
    // pixel for pixel, so no trace of the mark may stay.
    QTest::keyClick(shown, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != shown);
    QCOMPARE(shown->grab().toImage(), unfocused);
    // The mark goes round the whole button, or the whole current tab, a few
    // pixels inside its edges at most.
    const auto *tabs = qobject_cast<const QTabBar *>(shown);
    // In the tab bar the mark belongs to the current tab, not to the whole bar; for a button it is
    // the widget's full rectangle.
    const QRect marked = tabs ? tabs->tabRect(tabs->currentIndex()) : shown->rect();
    // Starts as a null rectangle, which a union ignores, and so grows from the first differing
    // pixel to the box around all of them.
    QRect changed;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) != unfocused.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    // Signed distances, negative where the change stays inside the mark's rectangle: with a left
    // edge at 0 and the first changed column at 3, the left gap is −3. On the right and at the
    // bottom the subtraction is turned round to keep that sign.
    const QMargins gap(marked.left() - changed.left(), marked.top() - changed.top(),
                       changed.right() - marked.right(), changed.bottom() - marked.bottom());
    // Allows 4 pixels either way on each side, as styles draw the focus frame a little inside the
    // edge.
    const auto near = [](int offset) { return std::abs(offset) <= 4; };
    // An empty change means that the focus could not be seen at all. The message gives both
    // rectangles, so a failure shows which side is off.
    QVERIFY2(!changed.isEmpty() && near(gap.left()) && near(gap.top()) && near(gap.right()) && near(gap.bottom()),
             qPrintable(QStringLiteral("changed (%1, %2, %3 x %4), the mark expected round (%5, %6, %7 x %8)")
                            .arg(changed.left()).arg(changed.top()).arg(changed.width()).arg(changed.height())
                            .arg(marked.left()).arg(marked.top()).arg(marked.width()).arg(marked.height())));
}

TALVIN_GUI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
