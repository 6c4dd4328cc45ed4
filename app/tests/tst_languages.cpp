// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks, as its environment asks for it: its own
// texts, and Qt's dialogs in the same language. The test is run once per
// language environment; each run checks the texts that environment must give.
#include "buildform.h"

#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "app/languages.h"
#include "widgets/tbutton.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tpagecontrol.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// The texts one language must give. Both constants below fill it by position, so a new or moved
// field has to be changed in each of them at the same place.
struct Expected
{
    QStringList tabs;
    QString wavelengthsCaption;
    QString quitEntry;
    QString drawingName;
    QString notAWholeNumber;
    // Button texts keep their & mnemonic, because they are compared with what text() returns.
    QString saveButton;
    QString cancelButton;
    // Only a fragment of the question, looked for with contains(), since the full text may also
    // name the file.
    QString overwriteQuestion;
    QString overwriteYes;
};

const Expected french{
    {QStringLiteral("Talvin réflexion"), QStringLiteral("Graphiques"), QStringLiteral("Talvin transmission")},
    QStringLiteral("Longueurs d'ondes (nm)"),
    QStringLiteral("Quitter"),
    QStringLiteral("Schéma du réseau en réflexion"),
    QStringLiteral("'4x' n'est pas une valeur entière correcte."),
    QStringLiteral("&Enregistrer"),
    QStringLiteral("Annuler"),
    QStringLiteral("existe déjà"),
    QStringLiteral("&Oui"),
};

const Expected english{
    {QStringLiteral("Talvin reflection"), QStringLiteral("Charts"), QStringLiteral("Talvin transmission")},
    QStringLiteral("Wavelengths (nm)"),
    QStringLiteral("Quit"),
    QStringLiteral("Diagram of the reflection grating"),
    QStringLiteral("'4x' is not a valid integer value."),
    QStringLiteral("&Save"),
    QStringLiteral("Cancel"),
    QStringLiteral("already exists"),
    QStringLiteral("&Yes"),
};

// What the environment the run was started in must give.
const Expected &expectedHere()
{
    // Only LANG is read: "en_GB.UTF-8" gives English, while "de_DE.UTF-8" or an unset variable
    // gives French. The result refers to one of the two constants, and failureReasons relies on
    // that by comparing addresses.
    return qEnvironmentVariable("LANG").startsWith(QLatin1String("en")) ? english : french;
}

// Runs code once the modal dialog of the given type is up, then returns.
template<typename Dialog>
void whenShown(std::function<void(Dialog *)> code)
{
    // A dialog's exec() blocks its caller, so this must be called beforehand; the dialog's own
    // event loop then fires the timer. Until the active modal widget has the wanted type, each try
    // schedules another, without a limit. The code is copied into the timer, but what it captures
    // by reference must outlive the dialog.
    QTimer::singleShot(0, [code] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget()))
            code(dialog);
        else
            whenShown<Dialog>(code);
    });
}

QStringList buttonTexts(const QWidget *dialog)
{
    QStringList texts;
    // The search is recursive, so buttons nested in a button box are found too.
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts << button->text();
    return texts;
}

}

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests, so the translations are in place before any of them builds its
    // window.
    void initTestCase() { installTranslations(*QCoreApplication::instance()); }
    void spokenLanguage_data();
    void spokenLanguage();
    void windowTexts();
    void errorReport();
    void failureReasons_data();
    void failureReasons();
    void saveDialog();
};

// Each row is a preference list, most wanted first. The first French or English entry decides,
// others are skipped, and French is the answer when neither occurs: "de-DE", "de", "en" gives
// English, "de-DE", "de" gives French.
void TestLanguages::spokenLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QLocale::Language>("spoken");
    QTest::newRow("French") << QStringList{"fr-FR", "fr"} << QLocale::French;
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << QLocale::French;
    QTest::newRow("American English") << QStringList{"en-US", "en"} << QLocale::English;
    QTest::newRow("British English") << QStringList{"en-GB", "en"} << QLocale::English;
    QTest::newRow("German alone falls back on French") << QStringList{"de-DE", "de"} << QLocale::French;
    QTest::newRow("German, then English") << QStringList{"de-DE", "de", "en"} << QLocale::English;
    QTest::newRow("French before English") << QStringList{"fr-FR", "en-US"} << QLocale::French;
    QTest::newRow("C locale") << QStringList{"C"} << QLocale::French;
    QTest::newRow("nothing at all") << QStringList{} << QLocale::French;
}

void TestLanguages::spokenLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QLocale::Language, spoken);
    // The leading :: reaches the program's function; without it the name would mean this test
    // method, which takes no arguments.
    QCOMPARE(::spokenLanguage(uiLanguages), spoken);
}

void TestLanguages::windowTexts()
{
    const auto form = buildForm();
    QStringList tabs;
    for (int index = 0; index < form->PageControl1->tabBar()->count(); ++index)
        tabs << form->PageControl1->tabBar()->tabText(index);
    QCOMPARE(tabs, expectedHere().tabs);
    // Label3 and quitAction are looked up by object name, so these names must stay the same in the
    // window.
    QCOMPARE(form->findChild<QLabel *>(QStringLiteral("Label3"))->text(), expectedHere().wavelengthsCaption);
    QCOMPARE(form->findChild<QAction *>(QStringLiteral("quitAction"))->text(), expectedHere().quitEntry);
    QCOMPARE(form->pic->accessibleName(), expectedHere().drawingName);
}

void TestLanguages::errorReport()
{
    const auto form = buildForm();
    ReportSpy spy;
    form->ntxt->setText(QStringLiteral("4x"));
    QTest::mouseClick(form->comcalc, Qt::LeftButton);
    // The list must hold exactly one message, the short one. The reasons on the lines after it are
    // checked in failureReasons, through texts().
    QCOMPARE(spy.messages(), QStringList{expectedHere().notAWholeNumber});
}

void TestLanguages::failureReasons_data()
{
    QTest::addColumn<bool>("transmission");
    // Line density, blue, green, red, angle.
    QTest::addColumn<QStringList>("fields");
    // Chooses the first line to expect: the floating point message when true, the invalid integer
    // message when false.
    QTest::addColumn<bool>("noSolution");
    // After the first line; "{,}" stands for the regional decimal separator.
    QTest::addColumn<QStringList>("frenchReasons");
    QTest::addColumn<QStringList>("englishReasons");

    // These values all have a solution: at 1200 lines/mm and angle 0, sin β is 0.54, 0.66 and 0.84
    // in order 1. A row thus fails only through the field it changes.
    const QStringList defaults = {"1200", "450", "550", "700", "0"};
    // Works on a copy, so the defaults stay intact for the next row: with(3, "5.5") gives 1200,
    // 450, 550, 5.5, 0.
    const auto with = [&defaults](qsizetype field, const char *text) {
        QStringList fields = defaults;
        fields[field] = QString::fromUtf8(text);
        return fields;
    };
    QTest::newRow("line density") << false << with(0, "4.5") << false
                                  << QStringList{"Nombre de traits par mm : « 4.5 » n'est pas un nombre entier."}
                                  << QStringList{"Lines per mm: “4.5” is not a whole number."};
    // An empty field is an error, not a zero; the quotes in the reason then enclose no text.
    QTest::newRow("blue wavelength, transmission") << true << with(1, "") << false
        << QStringList{"Longueur d'onde du rayon bleu : «  » n'est pas un nombre entier."}
        << QStringList{"Wavelength of the blue ray: “” is not a whole number."};
    QTest::newRow("green wavelength") << false << with(2, "abc") << false
        << QStringList{"Longueur d'onde du rayon vert : « abc » n'est pas un nombre entier."}
        << QStringList{"Wavelength of the green ray: “abc” is not a whole number."};
    QTest::newRow("red wavelength, transmission") << true << with(3, "5.5") << false
        << QStringList{"Longueur d'onde du rayon rouge : « 5.5 » n'est pas un nombre entier."}
        << QStringList{"Wavelength of the red ray: “5.5” is not a whole number."};
    QTest::newRow("angle") << false << with(4, "-") << false
                           << QStringList{"Angle d'incidence α : « - » n'est pas un nombre entier."}
                           << QStringList{"Angle of incidence α: “-” is not a whole number."};
    // 1800 lines/mm times 700 nm gives 1.26, while green at 0.99 and blue at 0.81 still have a
    // ray, so red alone is named.
    QTest::newRow("red without a solution") << false << with(0, "1800") << true
        << QStringList{"Rayon rouge (700 nm), ordre 1 : sin β = 1{,}26, hors de [−1 ; 1] : pas de rayon diffracté."}
        << QStringList{"Red ray (700 nm), order 1: sin β = 1{,}26, outside [−1, 1]: no diffracted ray."};
    // At 2000 lines/mm blue gives 0.90 and passes, green 1.10 and red 1.40 do not. One report
    // names both, and in transmission the sign is reversed.
    QTest::newRow("green and red without one, transmission") << true << with(0, "2000") << true
        << QStringList{"Rayon vert (550 nm), ordre 1 : sin β = −1{,}10, hors de [−1 ; 1] : pas de rayon diffracté.",
                       "Rayon rouge (700 nm), ordre 1 : sin β = −1{,}40, hors de [−1 ; 1] : pas de rayon diffracté."}
        << QStringList{"Green ray (550 nm), order 1: sin β = −1{,}10, outside [−1, 1]: no diffracted ray.",
                       "Red ray (700 nm), order 1: sin β = −1{,}40, outside [−1, 1]: no diffracted ray."};
    // Two decimals would read 1,00, inside the interval.
    QTest::newRow("blue just past 1") << false << QStringList{"1000", "1001", "550", "700", "0"} << true
        << QStringList{"Rayon bleu (1001 nm), ordre 1 : sin β = 1{,}001, hors de [−1 ; 1] : pas de rayon diffracté."}
        << QStringList{"Blue ray (1001 nm), order 1: sin β = 1{,}001, outside [−1, 1]: no diffracted ray."};
}

// The report keeps the message it has always shown as its first line, then
// says why, in the environment's language and decimal notation, on either
// tab's Calc.
void TestLanguages::failureReasons()
{
    QFETCH(bool, transmission);
    QFETCH(QStringList, fields);
    QFETCH(bool, noSolution);
    QFETCH(QStringList, frenchReasons);
    QFETCH(QStringList, englishReasons);

    const auto form = buildForm();
    const RayPage &tab = transmission ? form->transmissionTab() : form->reflectionTab();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        // Keeps the field's signals from acting on a half-filled tab; the Calc click below is to
        // be the one trigger. Row values and tab.fields() must share the same order.
        const QSignalBlocker quiet(tab.fields()[std::size_t(i)]);
        tab.fields()[std::size_t(i)]->setText(fields[i]);
    }
    ReportSpy spy;
    QTest::mouseClick(tab.calc, Qt::LeftButton);

    // Comparing addresses tells which constant was chosen.
    const bool inEnglish = &expectedHere() == &english;
    // Even two rays without a solution must give a single report. The check also guards front()
    // below, which needs an entry.
    QCOMPARE(spy.texts().size(), 1);
    const QStringList lines = spy.texts().front().split(QLatin1Char('\n'));
    QStringList expected = inEnglish ? englishReasons : frenchReasons;
    // Turns "1{,}26" into "1,26" or "1.26", so the rows hold whatever the regional separator is.
    expected.replaceInStrings(QStringLiteral("{,}"), widgets::TApplication::instance().decimalSeparator());
    // Compares the reasons whole, so an extra, absent or reordered line fails.
    QCOMPARE(lines.mid(1), expected);
    if (noSolution)
        QCOMPARE(lines.front(), inEnglish ? QStringLiteral("Invalid floating point operation.")
                                          : QStringLiteral("Opération en virgule flottante incorrecte."));
    else
        QVERIFY2(lines.front().endsWith(inEnglish ? QStringLiteral("' is not a valid integer value.")
                                                  : QStringLiteral("' n'est pas une valeur entière correcte.")),
                 qPrintable(lines.front()));
}

// The steps are armed before the call that opens the dialog and then run inside its event loop:
// read the buttons, accept an existing name, read the overwrite question, refuse it, cancel. The
// texts are checked only after everything has closed.
void TestLanguages::saveDialog()
{
    const auto form = buildForm();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // An empty file is enough to make the dialog ask before overwriting.
    const QString existing = folder.filePath(QStringLiteral("figure.png"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QStringList dialogButtons;
    QString question;
    QStringList questionButtons;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        dialogButtons = buttonTexts(dialog);
        // Answered no, the question gives the dialog back, then cancelled.
        whenShown<QMessageBox>([&](QMessageBox *box) {
            // The texts are read before reject(), while the box is certain to exist.
            question = box->text();
            questionButtons = buttonTexts(box);
            box->reject();
            whenShown<QFileDialog>([](QFileDialog *reopened) { reopened->reject(); });
        });
        // This is the name field's object name in Qt's own file dialog, so the test needs that
        // dialog and not the platform's native one.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(existing);
        // accept() is protected in QFileDialog, so it is called by name. It waits inside while the
        // overwrite question is open, which is why the step answering that question is armed
        // first.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Returns once the reopened dialog is cancelled; by then the three variables captured by
    // reference are filled.
    form->onsavepicture(form->pic);

    QVERIFY2(dialogButtons.contains(expectedHere().saveButton), qPrintable(dialogButtons.join(u'|')));
    QVERIFY2(dialogButtons.contains(expectedHere().cancelButton), qPrintable(dialogButtons.join(u'|')));
    QVERIFY2(question.contains(expectedHere().overwriteQuestion), qPrintable(question));
    QVERIFY2(questionButtons.contains(expectedHere().overwriteYes), qPrintable(questionButtons.join(u'|')));
}

TALVIN_GUI_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
