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
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

struct Expected
{
    QStringList tabs;
    QString wavelengthsCaption;
    QString quitEntry;
    QString drawingName;
    QString notAWholeNumber;
    QString saveButton;
    QString cancelButton;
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
    return qEnvironmentVariable("LANG").startsWith(QLatin1String("en")) ? english : french;
}

// Runs code once the modal dialog of the given type is up, then returns.
template<typename Dialog>
void whenShown(std::function<void(Dialog *)> code)
{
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
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts << button->text();
    return texts;
}

}

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installTranslations(*QCoreApplication::instance()); }
    void spokenLanguage_data();
    void spokenLanguage();
    void windowTexts();
    void errorReport();
    void saveDialog();
};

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
    QCOMPARE(::spokenLanguage(uiLanguages), spoken);
}

void TestLanguages::windowTexts()
{
    const auto form = buildForm();
    QStringList tabs;
    for (int index = 0; index < form->PageControl1->tabBar()->count(); ++index)
        tabs << form->PageControl1->tabBar()->tabText(index);
    QCOMPARE(tabs, expectedHere().tabs);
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
    QCOMPARE(spy.texts(), QStringList{expectedHere().notAWholeNumber});
}

void TestLanguages::saveDialog()
{
    const auto form = buildForm();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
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
            question = box->text();
            questionButtons = buttonTexts(box);
            box->reject();
            whenShown<QFileDialog>([](QFileDialog *reopened) { reopened->reject(); });
        });
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(existing);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    form->onsavepicture(form->pic);

    QVERIFY2(dialogButtons.contains(expectedHere().saveButton), qPrintable(dialogButtons.join(u'|')));
    QVERIFY2(dialogButtons.contains(expectedHere().cancelButton), qPrintable(dialogButtons.join(u'|')));
    QVERIFY2(question.contains(expectedHere().overwriteQuestion), qPrintable(question));
    QVERIFY2(questionButtons.contains(expectedHere().overwriteYes), qPrintable(questionButtons.join(u'|')));
}

TALVIN_GUI_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
