// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures taken out of the real program under a real X server, by its
// window keys and its save dialog, as a user would: the files written and
// the clipboard are read back with the tools a user's programs would use.

#include "formmap.h"
#include "screenprobe.h"
#include "xsession.h"

#include "tests/support/guitestmain.h"
#include "tests/support/pdfcontents.h"
#include "tests/support/pixels.h"
#include "tests/support/seriestable.h"
#include "tests/support/svgcontents.h"

#include "widgets/tcanvas.h"
#include "widgets/tchart.h"
#include "widgets/tspinedit.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>

#include <optional>

using e2e::XSession;

namespace {

constexpr int fileWrittenMs = 10000;

}

// One program on one X server serves the whole class, and Qt Test runs the slots in the order they
// are declared, so each test finds the page, field values and windows the one before it left. The
// form in m_oracle is a second copy of the window inside the test process. Every input sent to the
// program that changes the drawing must be given to it too, or its captions, bitmap and series
// stop being the expected answer. Session calls leave their reason in lastError(), while the
// helpers below leave theirs in m_error.
class TestPictureExportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void savePng();
    void saveSvg();
    void savePdf();
    void copyOffersTheImage();
    void saveIntoProcIsOneReport();
    // From here on the chart page is shown.
    void saveChartPoints();
    // Kept last because it changes the line density and the order on both sides. The picture sizes
    // and offsets in savePng and copyOffersTheImage hold for the values that were there before.
    void orderStepRedrawsBothTabsAndTheChart();

private:
    static QString shotPath(const char *name);
    // Runs a program on the session's display; its standard output, or
    // nullopt with the reason in m_error.
    std::optional<QByteArray> onDisplay(const QString &program, const QStringList &arguments);
    QStringList windowsNamed(const QString &pattern);
    // Ctrl+S on the main window, the name typed into the dialog, Return.
    bool saveAs(const QString &fileName);
    // Looks only at whether the name exists, so each test must save under a name not used before
    // in m_folder. A file left by an earlier test would end the wait at once.
    bool waitForFile(const QString &fileName);
    // Saved through the dialog as SVG and read back.
    std::optional<checks::SvgContents> savedSvg(const QString &name);
    // Saved through the dialog as comma-separated values and held against
    // the oracle's chart: what differs, empty when nothing does.
    std::optional<QString> savedPointsMismatch(const QString &name);
    // The bytes of a file saved through the dialog into the test's folder.
    std::optional<QByteArray> savedBytes(const QString &name);
    bool showPage(int index);
    QString labelCaption(int index) const;

    // Gives the expected captions, bitmap and series, and also the places to click: onScreen turns
    // a widget's position in this form into a point on the session's screen.
    std::unique_ptr<FormMap> m_oracle;
    std::unique_ptr<XSession> m_session;
    QTemporaryDir m_folder;
    // The program's settings, where it remembers the save dialog's place.
    QTemporaryDir m_config;
    QString m_windowId;
    // Why the last helper failed. It is meaningful only right after a helper has returned false or
    // nullopt.
    QString m_error;
};

QString TestPictureExportWindow::shotPath(const char *name)
{
    return QStringLiteral(TALVIN_E2E_SHOTS "/export-%1.png").arg(QLatin1String(name));
}

void TestPictureExportWindow::initTestCase()
{
    const XSession::Tools tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)};
    // xclip is checked beside the session's three tools because copyOffersTheImage runs it
    // directly, through onDisplay.
    QVERIFY2(XSession::found(tools.xvfb) && XSession::found(tools.xdotool) && XSession::found(tools.import)
                 && XSession::found(QStringLiteral(TALVIN_XCLIP)),
             "Xvfb, xdotool, ImageMagick's import or xclip was missing when the build was configured: "
             "scripts/prepare installs them; configure again");
    QVERIFY(QDir().mkpath(QStringLiteral(TALVIN_E2E_SHOTS)));
    QVERIFY(m_folder.isValid());
    QVERIFY(m_config.isValid());

    m_oracle = std::make_unique<FormMap>();
    m_session = std::make_unique<XSession>(tools, QStringLiteral(TALVIN_E2E_SHOTS));
    // The pictures' sizes here are the drawings' own, without their caption.
    QVERIFY(QDir(m_config.path()).mkpath(QStringLiteral("Talvin")));
    // QFile does not create missing directories, which is why the Talvin folder is made first. The
    // file must be written and closed before the program starts, so that the settings are on disk
    // when it reads them.
    QFile settings(m_config.filePath(QStringLiteral("Talvin/Talvin.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write("[pictures]\ncaption=false\n") > 0);
    settings.close();
    QProcessEnvironment environment;
    // Points the program at the temporary settings, so that the run neither depends on the user's
    // own configuration nor changes it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    const std::optional<XSession::Window> window =
        m_session->startShowing(QStringLiteral(TALVIN_PROGRAM), QStringLiteral("^Talvin$"), environment);
    QVERIFY2(window, qPrintable(m_session->lastError()));
    m_windowId = window->id;
    // Must come before the first click, since onScreen reckons from this origin.
    m_oracle->setWindowOrigin(window->geometry.topLeft());

    // An incidence at which all four labels lie inside the picture, typed
    // as a user would, and given to the oracle alike.
    TForm1 &form = m_oracle->form();
    QVERIFY2(m_session->focusWindow(m_windowId), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->click(m_oracle->onScreen(*form.alphatxt).center()), qPrintable(m_session->lastError()));
    // A 3 before the 0, so that the field is never empty.
    QVERIFY2(m_session->pressKeys({QStringLiteral("Home")}), qPrintable(m_session->lastError()));
    // Home has put the cursor before the existing 0, so this one key makes the field read 30, the
    // value the oracle is given next.
    QVERIFY2(m_session->typeText(QStringLiteral("3")), qPrintable(m_session->lastError()));
    form.alphatxt->setText(QStringLiteral("30"));
    // Shows that setText alone made the oracle recalculate. The later tests compare the program
    // with these captions, so a wrong oracle has to be caught here.
    QCOMPARE(form.etikincident->caption(), QStringLiteral("incident: 30 °"));
}

void TestPictureExportWindow::cleanupTestCase()
{
    // Left to the destructor, members go in reverse order of declaration, and both temporary
    // folders would be removed before the session. Resetting it here ends the session while they
    // still exist.
    m_session.reset();
}

std::optional<QByteArray> TestPictureExportWindow::onDisplay(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces any display the test itself was started with, so that the tool talks to the
    // session's X server and not to the user's desktop.
    environment.insert(QStringLiteral("DISPLAY"), m_session->display());
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // This branch covers a program that could not be started, one still running after ten seconds
    // and one that crashed. A program that ended normally with a failure code is reported below,
    // with its own error output.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit) {
        m_error = QStringLiteral("%1 %2 did not finish: %3").arg(program, arguments.join(QLatin1Char(' ')),
                                                                   process.errorString());
        return std::nullopt;
    }
    if (process.exitCode() != 0) {
        m_error = QStringLiteral("%1 %2 failed: %3")
                      .arg(program, arguments.join(QLatin1Char(' ')),
                           QString::fromLocal8Bit(process.readAllStandardError()));
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// xdotool's search fails when it finds nothing: that is no window.
QStringList TestPictureExportWindow::windowsNamed(const QString &pattern)
{
    // A search that itself failed yields one entry and not an empty list, so that waiting for a
    // window to be gone cannot succeed just because the search broke.
    return m_session->windowsNamed(pattern).value_or(QStringList{QStringLiteral("(search failed)")});
}

// Returns true once Return has been sent to the dialog, not once anything is written. Callers that
// expect a file go on to waitForFile, while saveIntoProcIsOneReport waits for a window instead.
// The full path is typed over the offered name, which ctrl+a has selected, so the folder the
// dialog opens in does not matter.
bool TestPictureExportWindow::saveAs(const QString &fileName)
{
    if (!m_session->focusWindow(m_windowId) || !m_session->pressKeys({QStringLiteral("ctrl+s")})) {
        m_error = m_session->lastError();
        return false;
    }
    const std::optional<QString> dialog = m_session->waitForWindow(QStringLiteral("^Enregistrer l'image$"), 10000);
    // The name field has the focus, the offered name in it.
    if (!dialog || !m_session->focusWindow(*dialog) || !m_session->pressKeys({QStringLiteral("ctrl+a")})
        || !m_session->typeText(fileName) || !m_session->pressKeys({QStringLiteral("Return")})) {
        // The reason is read before the screenshot is taken, as that is another call on the same
        // session.
        m_error = m_session->lastError() + QStringLiteral("; the screen is ") + shotPath("save-failed");
        m_session->screenshot(shotPath("save-failed"));
        return false;
    }
    return true;
}

bool TestPictureExportWindow::waitForFile(const QString &fileName)
{
    const QDeadlineTimer deadline(fileWrittenMs);
    // The file is looked for before the deadline is, so one that appears during the last wait
    // still counts.
    while (!QFileInfo::exists(fileName)) {
        if (deadline.hasExpired()) {
            m_session->screenshot(shotPath("no-file"));
            m_error = QStringLiteral("%1 was not written within %2 ms; the screen is %3")
                          .arg(fileName)
                          .arg(fileWrittenMs)
                          .arg(shotPath("no-file"));
            return false;
        }
        QTest::qWait(50);
    }
    return true;
}

QString TestPictureExportWindow::labelCaption(int index) const
{
    const RayPage &tab = m_oracle->form().reflectionTab();
    // Index 0 is the incident ray's label and 1 to 3 are rayLabels[0] to rayLabels[2], hence the
    // loops over four captions. Only the reflection tab is read; the transmission labels are
    // reached through transmissionTab().
    return index == 0 ? tab.incidentLabel->caption() : tab.rayLabels[std::size_t(index - 1)]->caption();
}

void TestPictureExportWindow::savePng()
{
    const QString file = m_folder.filePath(QStringLiteral("rays.png"));
    QVERIFY2(saveAs(file) && waitForFile(file), qPrintable(m_error));
    const QImage png(file);
    // At 30 degrees the picture runs from (181, -8) on the page, the drawing
    // area from (2, 6).
    QCOMPARE(png.size(), QSize(776, 876));
    const widgets::TImage &pic = *m_oracle->form().pic;
    // The offset is the drawing area's corner less the picture's: 2 - 181 = -179 across and 6 -
    // (-8) = 14 down. Another incidence would move the picture's corner, and with it this offset
    // and the size above.
    const QString misplaced = checks::raysAtTwice(png, pic.existingCanvas()->bitmap(), QPoint(-179, 14));
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
}

void TestPictureExportWindow::saveSvg()
{
    const QString file = m_folder.filePath(QStringLiteral("vectors.svg"));
    QVERIFY2(saveAs(file) && waitForFile(file), qPrintable(m_error));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const checks::SvgContents svg = checks::readSvg(saved.readAll());
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    // No embedded bitmap is allowed: the drawing has to arrive as strokes and text, not as a
    // screenshot wrapped in SVG.
    QCOMPARE(svg.images, 0);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(svg.texts.contains(labelCaption(i)), qPrintable(svg.texts.join(QLatin1Char('|'))));
    for (const char *ray : {"#000000", "#0000ff", "#008000", "#ff0000"})
        QVERIFY2(svg.strokes.contains(QLatin1String(ray)), qPrintable(svg.strokes.join(QLatin1Char(' '))));
}

void TestPictureExportWindow::savePdf()
{
    const QString file = m_folder.filePath(QStringLiteral("document.pdf"));
    QVERIFY2(saveAs(file) && waitForFile(file), qPrintable(m_error));
    const checks::PdfContents pdf = checks::readPdf(file);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    // The caption's spaces are folded before the search, so that it is compared with the text read
    // from the PDF and not failed for its spacing.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(pdf.text.contains(checks::spacesFolded(labelCaption(i))), qPrintable(pdf.text));
}

void TestPictureExportWindow::copyOffersTheImage()
{
    QVERIFY2(m_session->focusWindow(m_windowId) && m_session->pressKeys({QStringLiteral("ctrl+shift+c")}),
             qPrintable(m_session->lastError()));
    // The arguments shared by both xclip calls, ending in -t so that each call only adds the
    // format it wants.
    const QStringList clipboard{QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
                                QStringLiteral("-t")};
    std::optional<QByteArray> targets;
    const QDeadlineTimer deadline(fileWrittenMs);
    do {
        // TARGETS is the X selection's list of the formats its owner offers. The key press returns
        // before the program has necessarily taken the clipboard, so a failed xclip or a list
        // without image/png means trying again until the deadline. The wait stands last in the
        // condition, and the comma gives it a value, so that nothing is waited for after success.
        // On expiry the last list is kept, and the check below can print it.
        targets = onDisplay(QStringLiteral(TALVIN_XCLIP), clipboard + QStringList{QStringLiteral("TARGETS")});
    } while ((!targets || !targets->contains("image/png")) && !deadline.hasExpired() && (QTest::qWait(50), true));
    QVERIFY2(targets, qPrintable(m_error));
    const QStringList offered = QString::fromLatin1(*targets).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(offered.contains(QStringLiteral("image/png")) && offered.contains(QStringLiteral("image/svg+xml")),
             qPrintable(offered.join(QLatin1Char(' '))));
    const std::optional<QByteArray> png =
        onDisplay(QStringLiteral(TALVIN_XCLIP), clipboard + QStringList{QStringLiteral("image/png")});
    QVERIFY2(png, qPrintable(m_error));
    // The same size as the file in savePng, as the incidence is still 30 degrees. Data that is no
    // PNG gives a null image, whose size of 0 by 0 fails here too.
    QCOMPARE(QImage::fromData(*png, "PNG").size(), QSize(776, 876));
}

void TestPictureExportWindow::saveIntoProcIsOneReport()
{
    // The kernel lets no ordinary file be created directly in /proc, not even by root, so this
    // save fails whoever runs the test.
    const QString file = QStringLiteral("/proc/talvin.png");
    QVERIFY2(saveAs(file), qPrintable(m_error));
    // The patterns are anchored at both ends because the titles differ by one letter: the report
    // is "Talvins" and the main window "Talvin".
    const std::optional<QString> report = m_session->waitForWindow(QStringLiteral("^Talvins$"), 10000);
    QVERIFY2(report, qPrintable(m_session->lastError()));
    m_session->screenshot(shotPath("report"));
    QCOMPARE(windowsNamed(QStringLiteral("^Talvins$")).size(), 1);
    QVERIFY(!QFileInfo::exists(file));

    // Closed, the report leaves the window working and nothing else open.
    QVERIFY2(m_session->focusWindow(*report) && m_session->pressKeys({QStringLiteral("Return")}),
             qPrintable(m_session->lastError()));
    // The window goes some time after the key press, so its absence is polled for. Only then do
    // the two checks below mean that no dialog came back and that the main window is still the
    // same one.
    QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(QStringLiteral("^Talvins$")).isEmpty(), 10000);
    QCOMPARE(windowsNamed(QStringLiteral("^Enregistrer l'image$")).size(), 0);
    QCOMPARE(windowsNamed(QStringLiteral("^Talvin$")), QStringList{m_windowId});
}

void TestPictureExportWindow::saveChartPoints()
{
    TForm1 &form = m_oracle->form();
    const QTabBar &tabs = *form.PageControl1->tabBar();
    // Only the program changes page here. The oracle's tab bar just tells where to click, and its
    // series are read without its chart page being shown.
    QVERIFY2(m_session->click(m_oracle->onScreen(tabs, tabs.tabRect(1)).center()), qPrintable(m_session->lastError()));
    const std::optional<QString> mismatch = savedPointsMismatch(QStringLiteral("points.csv"));
    QVERIFY2(mismatch, qPrintable(m_error));
    QVERIFY2(mismatch->isEmpty(), qPrintable(*mismatch));
}

// Has three outcomes: nullopt when the file could not be saved or read, with the reason in
// m_error; an empty string when the table agrees with the oracle; otherwise a text saying what
// differs. Callers must check the first before they read the string.
std::optional<QString> TestPictureExportWindow::savedPointsMismatch(const QString &name)
{
    const std::optional<QByteArray> saved = savedBytes(name);
    if (!saved)
        return std::nullopt;
    const TForm1 &form = m_oracle->form();
    return checks::tableMatchesSeries(QString::fromUtf8(*saved), {form.Series3, form.Series2, form.Series1});
}

std::optional<QByteArray> TestPictureExportWindow::savedBytes(const QString &name)
{
    const QString file = m_folder.filePath(name);
    if (!saveAs(file) || !waitForFile(file))
        return std::nullopt;
    QFile saved(file);
    if (!saved.open(QIODevice::ReadOnly)) {
        m_error = saved.errorString();
        return std::nullopt;
    }
    return saved.readAll();
}

// Here nullopt stands only for a failed save or read. Trouble in parsing comes back in the error
// field of the contents, as saveSvg uses it.
std::optional<checks::SvgContents> TestPictureExportWindow::savedSvg(const QString &name)
{
    const std::optional<QByteArray> saved = savedBytes(name);
    if (!saved)
        return std::nullopt;
    return checks::readSvg(*saved);
}

// The index is the tab's position: 0 for reflection, 1 for the chart, 2 for transmission. Saving
// takes the page that is shown, so the page has to be chosen before savedSvg or
// savedPointsMismatch is called.
bool TestPictureExportWindow::showPage(int index)
{
    const QTabBar &tabs = *m_oracle->form().PageControl1->tabBar();
    if (!m_session->click(m_oracle->onScreen(tabs, tabs.tabRect(index)).center())) {
        m_error = m_session->lastError();
        return false;
    }
    return true;
}

// The line density typed, then the order stepped up with the arrow key: both
// drawings and the chart follow the second order, and each saved picture
// says so. The oracle is given the same inputs.
void TestPictureExportWindow::orderStepRedrawsBothTabsAndTheChart()
{
    TForm1 &form = m_oracle->form();
    // The test before this one left the chart page in front, and the fields clicked next are on
    // the first page.
    QVERIFY2(showPage(0), qPrintable(m_error));
    QVERIFY2(m_session->click(m_oracle->onScreen(*form.ntxt).center()) && m_session->pressKeys({QStringLiteral("ctrl+a")})
                 && m_session->typeText(QStringLiteral("500")) && m_session->click(m_oracle->onScreen(*form.ordre).center())
                 && m_session->pressKeys({QStringLiteral("Up")}),
             qPrintable(m_session->lastError()));
    form.ntxt->setText(QStringLiteral("500"));
    // In the program, the click on the order field takes the focus from the density field. Setting
    // the text in the oracle moves no focus, so the handler is called by hand, and before the
    // order changes, as in the program.
    form.onlambexit(form.ntxt);
    form.ordre->setValue(2);
    // Setting the order on one tab must carry over to the other tab's field. This and the blue
    // label's angle confirm the oracle before the program's files are held against it.
    QCOMPARE(form.ordre2->value(), 2);
    QCOMPARE(form.etikbleu->caption(), QStringLiteral("27,13°"));

    const std::optional<checks::SvgContents> reflection = savedSvg(QStringLiteral("order-reflection.svg"));
    QVERIFY2(reflection, qPrintable(m_error));
    // The list is searched for a whole entry, so the order must stand in the SVG as a text of its
    // own, exactly "ordre 2".
    QVERIFY2(reflection->texts.contains(QStringLiteral("ordre 2")), qPrintable(reflection->texts.join(QLatin1Char('|'))));
    for (int i = 0; i < 4; ++i)
        QVERIFY2(reflection->texts.contains(labelCaption(i)), qPrintable(reflection->texts.join(QLatin1Char('|'))));

    QVERIFY2(showPage(2), qPrintable(m_error));
    const std::optional<checks::SvgContents> transmission = savedSvg(QStringLiteral("order-transmission.svg"));
    QVERIFY2(transmission, qPrintable(m_error));
    QVERIFY2(transmission->texts.contains(QStringLiteral("ordre 2")),
             qPrintable(transmission->texts.join(QLatin1Char('|'))));
    // The captions come from the oracle's transmission tab, which was never typed into: they also
    // show that the density and order entered on the first page reached this drawing.
    for (const widgets::TLabel *label : form.transmissionTab().rayLabels)
        QVERIFY2(transmission->texts.contains(label->caption()), qPrintable(transmission->texts.join(QLatin1Char('|'))));

    QVERIFY2(showPage(1), qPrintable(m_error));
    const std::optional<checks::SvgContents> chart = savedSvg(QStringLiteral("order-chart.svg"));
    QVERIFY2(chart, qPrintable(m_error));
    QVERIFY2(chart->texts.contains(QStringLiteral("Talvin en réflexion, ordre 2")),
             qPrintable(chart->texts.join(QLatin1Char('|'))));
    // Saved from the same page as the chart picture, this time as values: the title alone could
    // say order 2 over curves of the first order.
    const std::optional<QString> mismatch = savedPointsMismatch(QStringLiteral("order-points.csv"));
    QVERIFY2(mismatch, qPrintable(m_error));
    QVERIFY2(mismatch->isEmpty(), qPrintable(*mismatch));
}

TALVIN_GUI_TEST_MAIN(TestPictureExportWindow)

#include "tst_pictureexport.moc"
