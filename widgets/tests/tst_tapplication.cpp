// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/dialoganswers.h"
#include "tests/support/guitestmain.h"
#include "tests/support/regionalsettings.h"
#include "tests/support/reportspy.h"

#include "widgets/tapplication.h"

#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QToolButton>
#include <QUrl>

#include <stdexcept>
#include <string>

using namespace widgets;

namespace {

// Stands in for the browser: QDesktopServices hands it the addresses.
class UrlReceiver : public QObject
{
    Q_OBJECT

public:
    // Addresses in the order they came. openWebAddress compares the whole list, so an address
    // opened twice fails the test.
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

// A null value removes the variable, while an empty one sets it to an empty string. The data rows
// use both: QByteArray() is null, QByteArray("") is not, and testing isEmpty() here would merge
// the two cases.
void setOrUnset(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

}

// The tests share one TApplication and the process environment, so what one test changes would be
// seen by the next. initTestCase sets the title and records the locale variables once; cleanup
// restores the message reader, the locale and the address handlers. The reporting tests throw
// inside runReported and compare what a ReportSpy collected, except reportCarriesTheIcon, which
// lets a real message box open.
class TestTApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void reportText_data();
    void reportText();
    void errorReachesTheReportOnce();
    void reportReleasesAHeldButton();
    void heldReportIsTheLastStepsAtRelease_data();
    void heldReportIsTheLastStepsAtRelease();
    void heldReportKeepsTheMouseCapture();
    void reportCarriesTheIcon();
    void installedReaderGivesTheWholeMessage();

    void decimalSeparatorAtStartUp();
    void decimalSeparatorFollowsLocaleChange_data();
    void decimalSeparatorFollowsLocaleChange();
    void decimalSeparatorReturnsToAComma_data();
    void decimalSeparatorReturnsToAComma();
    void localeChangeOfAWidgetKeepsTheSeparator();

    void openWebAddress_data();
    void openWebAddress();

private:
    QByteArray m_lcAll;
    QByteArray m_lcNumeric;
    QByteArray m_lang;
    UrlReceiver m_browser;
};

void TestTApplication::initTestCase()
{
    // The reports carry this title as their caption, which errorReachesTheReportOnce and
    // reportCarriesTheIcon compare.
    TApplication::instance().setTitle(QStringLiteral("Talvin"));
    m_lcAll = qgetenv("LC_ALL");
    m_lcNumeric = qgetenv("LC_NUMERIC");
    m_lang = qgetenv("LANG");
}

// Qt Test runs this after each test function and each data row, even when a check failed and the
// test returned early.
void TestTApplication::cleanup()
{
    // The reader of installedReaderGivesTheWholeMessage refers to a local string of that test,
    // which is gone by now, so it must not stay installed for a later error.
    TApplication::instance().setMessageReader({});
    qputenv("LC_ALL", m_lcAll);
    qputenv("LC_NUMERIC", m_lcNumeric);
    qputenv("LANG", m_lang);
    // Must follow the three assignments, because the separator changes only with the announcement.
    // decimalSeparatorFollowsLocaleChange expects a comma at the start of each of its rows.
    announceLocaleChange();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    m_browser.opened.clear();
}

// The rows fit a single limit on the last character's code. Up to the point itself, 0x2E, nothing
// is added: space 0x20, apostrophe 0x27, closing parenthesis 0x29, comma 0x2C, hyphen 0x2D. Above
// it a point follows: slash 0x2F, digits from 0x30, colon 0x3A, letters and accented letters. An
// empty message stays empty.
void TestTApplication::reportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("empty message") << QString() << QString();
    QTest::newRow("ends in a letter") << QStringLiteral("Valeur incorrecte") << QStringLiteral("Valeur incorrecte.");
    QTest::newRow("ends in a digit") << QStringLiteral("Erreur 0") << QStringLiteral("Erreur 0.");
    QTest::newRow("ends in a point") << QStringLiteral("Fin.") << QStringLiteral("Fin.");
    QTest::newRow("ends in a space") << QStringLiteral("Fin ") << QStringLiteral("Fin ");
    QTest::newRow("ends in an apostrophe") << QStringLiteral("l'") << QStringLiteral("l'");
    QTest::newRow("ends in a closing parenthesis") << QStringLiteral("(nm)") << QStringLiteral("(nm)");
    QTest::newRow("ends in a comma") << QStringLiteral("a,") << QStringLiteral("a,");
    QTest::newRow("ends in a hyphen") << QStringLiteral("a-") << QStringLiteral("a-");
    QTest::newRow("ends in a slash, just above the point")
        << QStringLiteral("traits/") << QStringLiteral("traits/.");
    QTest::newRow("ends in a colon") << QStringLiteral("a:") << QStringLiteral("a:.");
    QTest::newRow("ends in an accented letter") << QStringLiteral("Entrée invalidé")
                                                << QStringLiteral("Entrée invalidé.");
    QTest::newRow("single point") << QStringLiteral(".") << QStringLiteral(".");
}

void TestTApplication::reportText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);

    QCOMPARE(TApplication::reportText(message), shown);
}

void TestTApplication::errorReachesTheReportOnce()
{
    ReportSpy reports;
    TApplication &application = TApplication::instance();

    // A function that returns normally gives true and leaves no report.
    QVERIFY(application.runReported([]() {}));
    QVERIFY(reports.reports().isEmpty());

    QVERIFY(!application.runReported([]() { throw std::runtime_error("Angle hors limites"); }));
    // The size comes first: a failed QCOMPARE leaves the test, so front() is never called on an
    // empty list.
    QCOMPARE(reports.reports().size(), 1);
    QCOMPARE(reports.reports().front().caption, QStringLiteral("Talvin"));
    QCOMPARE(reports.reports().front().text, QStringLiteral("Angle hors limites."));

    // The message arrives as UTF-8 bytes.
    reports.clear();
    application.runReported([]() { throw std::invalid_argument("Longueur d'onde invalidé"); });
    QCOMPARE(reports.texts(), QStringList{QStringLiteral("Longueur d'onde invalidé.")});
}

// An arrow held down when the report appears must not keep stepping behind it.
void TestTApplication::reportReleasesAHeldButton()
{
    ReportSpy reports;
    QToolButton arrow;
    // With auto-repeat a button held down keeps clicking on a timer, which is how an arrow would
    // go on stepping.
    arrow.setAutoRepeat(true);
    arrow.resize(20, 20);
    arrow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&arrow));
    QTest::mousePress(&arrow, Qt::LeftButton);
    QVERIFY(arrow.isDown());

    TApplication::instance().runReported([]() { throw std::runtime_error("erreur"); });
    QCOMPARE(reports.reports().size(), 1);
    // The test has sent no release yet, so it is the report that raised the button.
    QVERIFY(!arrow.isDown());
    QTest::mouseRelease(&arrow, Qt::LeftButton);
}

// Each step fails ('x') or succeeds ('o'); the report, if any, comes at the
// release and is the last step's own.
void TestTApplication::heldReportIsTheLastStepsAtRelease_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("reported");

    const QStringList none;
    QTest::newRow("no failure") << QStringLiteral("ooo") << true << none;
    // A newer failure replaces the held one: the steps throw "erreur 1", "erreur 2" and "erreur
    // 3", and only the last is left at the release, with the point that reportText adds.
    QTest::newRow("every step fails: one report, the last") << QStringLiteral("xxx") << true
                                                            << QStringList{QStringLiteral("erreur 3.")};
    QTest::newRow("a failure then a success") << QStringLiteral("xxo") << true << none;
    QTest::newRow("a success then a failure") << QStringLiteral("oox") << true
                                              << QStringList{QStringLiteral("erreur 3.")};
    // The same three failures, but releaseReports(false) ends the hold without showing the one
    // that is held.
    QTest::newRow("dropped at the release") << QStringLiteral("xxx") << false << none;
}

void TestTApplication::heldReportIsTheLastStepsAtRelease()
{
    QFETCH(QString, steps);
    QFETCH(bool, shown);
    QFETCH(QStringList, reported);

    ReportSpy reports;
    TApplication &application = TApplication::instance();
    // The hold must begin before the first step, or that step's failure would be reported at once.
    application.holdReports();
    for (int i = 0; i < steps.size(); ++i) {
        const bool fails = steps[i] == QLatin1Char('x');
        const bool succeeded = application.runReported([fails, i]() {
            if (fails)
                throw std::runtime_error("erreur " + std::to_string(i + 1));
        });
        QCOMPARE(succeeded, !fails);
        // A success withdraws the failure before it: in "xxo" the held "erreur 2" is forgotten
        // after the third step, so the release has nothing to show. In "oox" the failure comes
        // last and stays.
        if (succeeded)
            application.forgetHeldReport();
    }
    // While reports are held, nothing may reach the spy, however many steps failed.
    QVERIFY(reports.reports().isEmpty());
    application.releaseReports(shown);
    QCOMPARE(reports.texts(), reported);

    // The hold is over: the next failure is reported at once.
    reports.clear();
    application.runReported([]() { throw std::runtime_error("ensuite"); });
    QCOMPARE(reports.texts(), QStringList{QStringLiteral("ensuite.")});
}

// A failure in the middle of a drag must not end it: the button stays down.
void TestTApplication::heldReportKeepsTheMouseCapture()
{
    ReportSpy reports;
    QToolButton arrow;
    arrow.resize(20, 20);
    arrow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&arrow));
    QTest::mousePress(&arrow, Qt::LeftButton);
    TApplication::instance().holdReports();
    TApplication::instance().runReported([]() { throw std::runtime_error("erreur"); });
    // Without holdReports the same failure would have raised the button, as
    // reportReleasesAHeldButton shows.
    QVERIFY(arrow.isDown());
    // The held report appears now, and with it the button is let go, just as with a report that
    // was never held.
    TApplication::instance().releaseReports(true);
    QCOMPARE(reports.reports().size(), 1);
    QVERIFY(!arrow.isDown());
    QTest::mouseRelease(&arrow, Qt::LeftButton);
}

// At start-up Qt has no application icon yet: the report carries the
// program's all the same.
void TestTApplication::reportCarriesTheIcon()
{
    // The test means something only while Qt has no icon of its own; otherwise the box could take
    // its icon from there.
    QVERIFY(QApplication::windowIcon().isNull());
    QPixmap red(16, 16);
    red.fill(Qt::red);
    TApplication &application = TApplication::instance();
    application.setIcon(QIcon(red));
    // The sink installed for the tests is kept aside. With an empty one the failure opens a real
    // message box, whose window icon can be read.
    const TApplication::ErrorSink testSink = application.errorSink();
    application.setErrorSink({});
    QString caption;
    QString text;
    QImage icon;
    // Arranged before the failure, because the box opens during runReported. The values are copied
    // out while the box exists and compared after it has closed; accept() closes it.
    checks::whenDialogOpens([&](QDialog &box) {
        caption = box.windowTitle();
        text = static_cast<QMessageBox &>(box).text();
        icon = box.windowIcon().pixmap(16, 16).toImage();
        box.accept();
    });
    const bool ran = application.runReported([]() { throw std::runtime_error("Angle hors limites"); });
    // Put back before the checks: a failing QVERIFY or QCOMPARE returns at once, and cleanup
    // restores neither the sink nor the icon.
    application.setErrorSink(testSink);
    application.setIcon({});

    QVERIFY(!ran);
    QCOMPARE(caption, QStringLiteral("Talvin"));
    QCOMPARE(text, QStringLiteral("Angle hors limites."));
    QCOMPARE(icon, red.toImage());
}

// ctest runs the GUI tests with LC_NUMERIC=fr_FR.UTF-8.
void TestTApplication::decimalSeparatorAtStartUp()
{
    QCOMPARE(TApplication::instance().decimalSeparator(), QStringLiteral(","));
}

// LC_ALL goes before LC_NUMERIC, and LC_NUMERIC before LANG; an empty variable counts as unset.
// With LC_ALL empty, LC_NUMERIC=C and LANG=fr_FR.UTF-8, the second decides and gives the point.
// With LC_NUMERIC empty and LANG=en_GB.UTF-8, LANG decides.
void TestTApplication::decimalSeparatorFollowsLocaleChange_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcNumeric");
    QTest::addColumn<QByteArray>("lang");

    const QByteArray unset;
    QTest::newRow("LC_NUMERIC=C") << unset << QByteArray("C") << QByteArray("C.UTF-8");
    QTest::newRow("LC_NUMERIC=POSIX") << unset << QByteArray("POSIX") << QByteArray("C.UTF-8");
    QTest::newRow("LC_NUMERIC=en_US.UTF-8") << unset << QByteArray("en_US.UTF-8") << QByteArray("C.UTF-8");
    // An unknown language gives the point; the search does not go on to LANG, whose French would
    // give a comma.
    QTest::newRow("LC_NUMERIC of an unknown language") << unset << QByteArray("xx_YY.UTF-8")
                                                       << QByteArray("fr_FR.UTF-8");
    QTest::newRow("LC_ALL=C over LC_NUMERIC=fr_FR") << QByteArray("C") << QByteArray("fr_FR.UTF-8")
                                                    << QByteArray("fr_FR.UTF-8");
    QTest::newRow("LC_ALL=C.UTF-8 over LC_NUMERIC=fr_FR") << QByteArray("C.UTF-8") << QByteArray("fr_FR.UTF-8")
                                                          << QByteArray("fr_FR.UTF-8");
    QTest::newRow("empty LC_ALL, LC_NUMERIC=C") << QByteArray("") << QByteArray("C") << QByteArray("fr_FR.UTF-8");
    QTest::newRow("LANG=en_GB without LC_NUMERIC") << unset << unset << QByteArray("en_GB.UTF-8");
    QTest::newRow("LANG=en_GB with an empty LC_NUMERIC") << unset << QByteArray("") << QByteArray("en_GB.UTF-8");
    // With no variable left the separator is the point, as in the C locale.
    QTest::newRow("nothing set") << unset << unset << unset;
}

// Each case leaves the French comma for the point.
void TestTApplication::decimalSeparatorFollowsLocaleChange()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcNumeric);
    QFETCH(QByteArray, lang);

    setOrUnset("LC_ALL", lcAll);
    setOrUnset("LC_NUMERIC", lcNumeric);
    setOrUnset("LANG", lang);
    // The environment alone changes nothing until the change is announced.
    QCOMPARE(TApplication::instance().decimalSeparator(), QStringLiteral(","));
    announceLocaleChange();
    QCOMPARE(TApplication::instance().decimalSeparator(), QStringLiteral("."));
}

// Language and territory decide: a missing code set, another code set or a modifier such as @euro
// leaves the comma of the locale.
void TestTApplication::decimalSeparatorReturnsToAComma_data()
{
    QTest::addColumn<QByteArray>("lcNumeric");

    QTest::newRow("de_DE.UTF-8") << QByteArray("de_DE.UTF-8");
    QTest::newRow("fr_FR without a code set") << QByteArray("fr_FR");
    QTest::newRow("fr_FR@euro") << QByteArray("fr_FR@euro");
    QTest::newRow("fr_BE.ISO-8859-1") << QByteArray("fr_BE.ISO-8859-1");
    QTest::newRow("ru_RU.UTF-8") << QByteArray("ru_RU.UTF-8");
}

// Each case starts from the point of the C locale.
void TestTApplication::decimalSeparatorReturnsToAComma()
{
    QFETCH(QByteArray, lcNumeric);

    // LC_ALL keeps the value the run began with, so it must be unset or empty there; otherwise it
    // would override LC_NUMERIC in both steps.
    qputenv("LC_NUMERIC", "C");
    announceLocaleChange();
    // Checked so that the comma at the end can come only from the second announcement, not from
    // start-up.
    QCOMPARE(TApplication::instance().decimalSeparator(), QStringLiteral("."));
    qputenv("LC_NUMERIC", lcNumeric);
    announceLocaleChange();
    QCOMPARE(TApplication::instance().decimalSeparator(), QStringLiteral(","));
}

void TestTApplication::localeChangeOfAWidgetKeepsTheSeparator()
{
    QWidget window;
    qputenv("LC_NUMERIC", "C");
    // This event goes to a window, not to the application. LC_NUMERIC already says C, so reading
    // the environment again here would give the point and fail the check.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(TApplication::instance().decimalSeparator(), QStringLiteral(","));
}

void TestTApplication::openWebAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QUrl>("opened");

    QTest::newRow("maker's page") << QStringLiteral("http://example.org/talvin/")
                                  << QUrl(QStringLiteral("http://example.org/talvin/"));
    QTest::newRow("secure page") << QStringLiteral("https://example.org/talvin/index.html")
                                 << QUrl(QStringLiteral("https://example.org/talvin/index.html"));
    // QUrl's tolerant parsing turns the space into %20, so the browser gets a valid address.
    QTest::newRow("space in the path is encoded") << QStringLiteral("http://example.org/a b")
                                                  << QUrl(QStringLiteral("http://example.org/a%20b"));
}

void TestTApplication::openWebAddress()
{
    QFETCH(QString, address);
    QFETCH(QUrl, opened);

    // Qt calls the handler by its name, so open must remain a slot of UrlReceiver taking one QUrl.
    // Both schemes are registered because the rows use both.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
    QVERIFY(TApplication::instance().openWebAddress(address));
    QCOMPARE(m_browser.opened, QList<QUrl>{opened});
}

// A message holding a NUL reaches the report whole through the reader the
// application installs; errors it does not know keep what() says.
void TestTApplication::installedReaderGivesTheWholeMessage()
{
    // what() gives only "Valeur '", so the full text can reach the report only through the reader
    // below.
    struct Whole : std::runtime_error
    {
        Whole()
            : std::runtime_error("Valeur '")
        {
        }
    };
    // The NUL is added as a QChar of its own: written as \0 right before the 2 in one literal, it
    // would be read as the octal escape \02.
    const QString whole = QStringLiteral("Valeur '1") + QChar(0) + QStringLiteral("2' invalide");
    TApplication &application = TApplication::instance();
    application.setMessageReader([&whole](const std::exception &error) {
        return dynamic_cast<const Whole *>(&error) ? whole : QString::fromUtf8(error.what());
    });
    ReportSpy reports;
    application.runReported([]() { throw Whole(); });
    application.runReported([]() { throw std::runtime_error("Angle hors limites"); });
    // The final point is added after the reader has given its text, and the NUL in the middle does
    // not cut the message.
    QCOMPARE(reports.texts(), QStringList({whole + QLatin1Char('.'), QStringLiteral("Angle hors limites.")}));
}

// The .moc file included below holds the meta-objects of the two Q_OBJECT classes declared in this
// source file; they have no header from which it could be made.
TALVIN_GUI_TEST_MAIN(TestTApplication)

#include "tst_tapplication.moc"
