// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildform.h"

#include "app/windowzoom.h"

#include "tests/support/dialoganswers.h"
#include "tests/support/guitestmain.h"
#include "tests/support/pdfcontents.h"
#include "tests/support/pixels.h"
#include "tests/support/reportspy.h"
#include "tests/support/seriestable.h"
#include "tests/support/svgcontents.h"

#include "chart/chartpicture.h"
#include "diagrams/diagrampicture.h"
#include "optics/calcstate.h"
#include "pictures/pagepicture.h"
#include "pictures/picturefile.h"
#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/tgroupbox.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tlineseries.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tshape.h"
#include "widgets/tspinedit.h"
#include "widgets/zoom.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QChart>
#include <QLineSeries>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>

using namespace pictures;
using namespace widgets;

namespace {

// Everything an export must leave as it found it.
struct ShownState
{
    optics::CalcState calc;
    QImage reflection;
    QImage transmission;
    QStringList labels;
    QList<QList<QPointF>> points;
    QString quantity;

    // Compares calc byte for byte, so a field added to CalcState is covered without a change here.
    // That holds only while CalcState is plain data: a member owning memory would be compared by
    // its pointer, not its content.
    bool operator==(const ShownState &other) const
    {
        return std::memcmp(&calc, &other.calc, sizeof calc) == 0 && reflection == other.reflection
            && transmission == other.transmission && labels == other.labels && points == other.points
            && quantity == other.quantity;
    }
};

// Copies what the window shows at this moment. Both drawings must have a canvas by now, because
// existingCanvas() is dereferenced without a test. Callers take one state before an export and
// compare it with a second one after it.
ShownState shownState(const TForm1 &form)
{
    // The braces fill the members in the order they are declared: calc, both bitmaps, empty labels
    // and points, then the chart's left axis title as the quantity. Reordering the struct means
    // reordering this line.
    ShownState state{form.calculation, form.pic->existingCanvas()->bitmap(), form.pic2->existingCanvas()->bitmap(), {},
                     {}, form.Chart1->leftAxisTitle()};
    // The position is recorded beside the text because labels move with their rays. The list is
    // compared in order, so a label added between two states makes them differ even if the others
    // stayed put.
    for (const TLabel *label : form.findChildren<TLabel *>()) {
        state.labels << QStringLiteral("%1 %2 %3 %4")
                            .arg(label->objectName(), label->caption())
                            .arg(label->left())
                            .arg(label->top());
    }
    for (const TLineSeries *series : {form.Series1, form.Series2, form.Series3})
        state.points << series->points();
    return state;
}

}

// QtTest calls init() and cleanup() around every test function and every data row, so a test may
// change the window, the folder and the clipboard without a thought for the next one.
class TestPictureExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pictureRectangles_data();
    void pictureRectangles();
    void tabPictureHoldsItsLabelsAndRays_data();
    void tabPictureHoldsItsLabelsAndRays();
    void chartTableEqualsItsPoints();
    void chartPicturesShowTheGaps();
    void labelBeyondTheDrawingComesIn();

    void windowKeySavesTheShownPage();
    void saveIntoProcIsOneReport();
    void exportChangesNothing();

    void contextMenus_data();
    void contextMenus();
    void logoHasNoMenu();
    void windowKeysTakeTheShownPage_data();
    void windowKeysTakeTheShownPage();
    void pageWithoutPictureSaysSo();
    void pageAddedByItsRowHasItsPictureAndZoom();

private:
    // Builds the picture straight from the controls, past the window's own table of pages, so that
    // what the window's commands deliver can be compared with it.
    PagePicture picture(const QString &which) const;
    QString labelCaption(const QString &which, int index) const;

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestPictureExport::init()
{
    m_form = buildForm();
    // The pictures' sizes and contents here are the drawings' own.
    showPictureCaptions(*m_form, false);
    // Asked for before anything reads Chart1 or its series, as picture() and shownState() do
    // whichever page is in front.
    m_form->ensurePageMade(m_form->TabSheet2);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Where every label lies inside its picture.
    m_form->alphatxt->setText(QStringLiteral("30"));
    m_form->alpha2txt->setText(QStringLiteral("30"));
    // The chart takes its points on the next turn of the event loop.
    QCoreApplication::processEvents();
    // A new folder for each row: a file found in it was written by that row.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

// The clipboard outlives the window. Left full, it could let a later test pass on an image that
// its own command never copied. Dropping the folder deletes the files saved in it.
void TestPictureExport::cleanup()
{
    m_folder.reset();
    m_form.reset();
    QGuiApplication::clipboard()->clear();
}

// A name that is neither of the two tabs gives the chart, so a misspelt one is not caught here.
// The names passed on are plain literals, unlike the window's translated ones.
PagePicture TestPictureExport::picture(const QString &which) const
{
    TForm1 &form = *m_form;
    if (which == QLatin1String("reflection"))
        return diagrams::diagramPicture(*form.pic, *form.talvin, QStringLiteral("reflexion"));
    if (which == QLatin1String("transmission"))
        return diagrams::diagramPicture(*form.pic2, *form.Shape2, QStringLiteral("transmission"));
    return chart::chartPicture(*form.Chart1, {form.Series3, form.Series2, form.Series1}, QStringLiteral("graphique"));
}

void TestPictureExport::pictureRectangles_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QRect>("area");
    // These are sizes at 100 %; the PNG has twice as many pixels each way, so 388 by 438 is the
    // 776 by 876 that contextMenus() expects. Change one and the other must follow. The top of -8
    // is no slip: a picture may reach beyond the drawing's own edge to hold a label.
    QTest::newRow("reflection: its rays, bar and labels, with a margin")
        << QStringLiteral("reflection") << QRect(181, -8, 388, 438);
    QTest::newRow("transmission: its rays, bar and labels, with a margin")
        << QStringLiteral("transmission") << QRect(173, 19, 254, 412);
    QTest::newRow("chart: the chart as shown") << QStringLiteral("chart") << QRect(6, 3, 752, 428);
}

void TestPictureExport::pictureRectangles()
{
    QFETCH(QString, which);
    QFETCH(QRect, area);
    QCOMPARE(picture(which).area, area);
}

// Index 0 is the incident ray's label and 1 to 3 are rayLabels 0 to 2, so the caller can walk four
// labels in one loop. The index is not checked.
QString TestPictureExport::labelCaption(const QString &which, int index) const
{
    const RayPage &tab = which == QLatin1String("reflection") ? m_form->reflectionTab() : m_form->transmissionTab();
    return index == 0 ? tab.incidentLabel->caption() : tab.rayLabels[std::size_t(index - 1)]->caption();
}

void TestPictureExport::tabPictureHoldsItsLabelsAndRays_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("reflection") << QStringLiteral("reflection");
    QTest::newRow("transmission") << QStringLiteral("transmission");
}

// Each tab's picture takes that tab's labels and every ray it draws (how a
// picture is written is the pictures' own test's).
void TestPictureExport::tabPictureHoldsItsLabelsAndRays()
{
    QFETCH(QString, which);
    // Goes through the SVG because its texts and stroke colours can be read back as they are,
    // without searching pixels.
    const checks::SvgContents svg = checks::readSvg(pictureSvg(picture(which)));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    // contains() on a list matches whole entries: a label written in two pieces, or with one
    // character more, is not found.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(svg.texts.contains(labelCaption(which, i)), qPrintable(svg.texts.join(QLatin1Char('|'))));
    for (const char *ray : {"#000000", "#0000ff", "#008000", "#ff0000"})
        QVERIFY2(svg.strokes.contains(QLatin1String(ray)), qPrintable(svg.strokes.join(QLatin1Char(' '))));
}

void TestPictureExport::chartTableEqualsItsPoints()
{
    const QString file = m_folder->filePath(QStringLiteral("points.csv"));
    // savePicture() is told no format but the file's name; the csv ending is what asks for the
    // points instead of an image.
    savePicture(picture(QStringLiteral("chart")), file);
    QFile table(file);
    QVERIFY(table.open(QIODevice::ReadOnly));
    // Returns a description of the first thing amiss, or an empty string when table and series
    // agree, so the failure message says what differs.
    const QString mismatch = checks::tableMatchesSeries(QString::fromUtf8(table.readAll()),
                                                        {m_form->Series3, m_form->Series2, m_form->Series1});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// In order 2 at the defaults: the PNG, SVG and PDF of the chart all show
// the notes of the angles without a point, the title's second line and the
// legend, and
// the PNG's blue curve starts where the screen's does, at 5 degrees.
void TestPictureExport::chartPicturesShowTheGaps()
{
    {
        // With its signals blocked the field changes without the window hearing of it, and
        // graphique() below is the one call that redraws. The braces end the blocking before that
        // call.
        const QSignalBlocker quiet(m_form->ordre);
        m_form->ordre->setValue(2);
    }
    m_form->graphique();
    QCoreApplication::processEvents();
    const QStringList notes = m_form->Chart1->note().split(QLatin1Char('\n'));
    // In order 2 with 1200 lines per mm, 450 nm gives 2 × 1200 × 0.00045 = 1.08. The sine of the
    // incidence must supply at least 0.08 of it, which takes 4.6 degrees, so the blue curve starts
    // at 5. For 550 and 700 nm the products are 1.32 and 1.68, so those curves start later still,
    // and three notes result.
    QCOMPARE(notes.size(), 3);
    const QString secondLine = QStringLiteral("N = 1200 traits/mm, ordre 2");

    // Joined with spaces, so that a text drawn in several runs split at its spaces is found whole
    // again.
    const QString svg = checks::readSvg(pictureSvg(picture(QStringLiteral("chart")))).texts.join(QLatin1Char(' '));
    const QString file = m_folder->filePath(QStringLiteral("chart.pdf"));
    savePicture(picture(QStringLiteral("chart")), file);
    const checks::PdfContents pdf = checks::readPdf(file);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    const QStringList legend = m_form->Chart1->legendTexts();
    // The extra parentheses keep the commas inside the braces from being taken for the macro's
    // own.
    QCOMPARE(legend, (QStringList{QStringLiteral("450 nm"), QStringLiteral("550 nm"), QStringLiteral("700 nm")}));
    for (const QString &text : notes + QStringList{secondLine} + legend) {
        QVERIFY2(svg.contains(text), qPrintable(svg));
        QVERIFY2(pdf.text.contains(text), qPrintable(pdf.text));
    }

    // Walks column by column and returns the first x with a pixel close to blue, or -1 if there is
    // none. It accepts any blue, so it finds the curve's start only as long as nothing blue is
    // drawn to the left of it.
    const auto leftmostBlue = [](const QImage &image) {
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (checks::isNear(image.pixel(x, y), Qt::blue, 40))
                    return x;
            }
        }
        return -1;
    };
    const QImage png = pictureImage(picture(QStringLiteral("chart")));
    // The chart's own position for the first point, in screen pixels, serves both checks. The PNG
    // is twice as large, so its x is doubled and so is the tolerance: a start at 100 allows 196 to
    // 204 in the PNG and 98 to 102 on the screen.
    const QPointF start = m_form->Chart1->chart()->mapToPosition(m_form->Series3->points().front(),
                                                                  m_form->Series3->shown());
    QVERIFY2(std::abs(leftmostBlue(png) - 2 * start.x()) <= 4,
             qPrintable(QStringLiteral("%1 against %2").arg(leftmostBlue(png)).arg(2 * start.x())));
    QVERIFY(std::abs(leftmostBlue(m_form->Chart1->grab().toImage()) - start.x()) <= 2);
    // Still in screen pixels here, whatever the name says; the doubling comes in the next line.
    const QRectF legend2x = m_form->Chart1->legendRect();
    const QRect inPng(QPointF(legend2x.topLeft() * 2).toPoint(), QPointF(legend2x.bottomRight() * 2).toPoint());
    // Asks for more than 20 pixels near each curve's colour within the legend, which a few stray
    // edge pixels would not reach.
    for (TColor colour : {clBlue, clGreen, clRed})
        QVERIFY2(checks::countNear(png, inPng, toQColor(colour), 60) > 20, qPrintable(toQColor(colour).name()));
}

// At the incidence of start-up the red ray leaves the drawing under the
// parameter box: its label comes back along the ray into the drawing, clear
// of the box, and every picture holds it where the page shows it.
void TestPictureExport::labelBeyondTheDrawingComesIn()
{
    // Replaces the 30 that init() typed, the value chosen there to keep the labels inside.
    m_form->alphatxt->setText(QStringLiteral("0"));
    const QString red = m_form->etikrouge->caption();
    const QRect label = m_form->etikrouge->geometry();
    QVERIFY(!m_form->GroupBox1->geometry().intersects(label));
    // The drawing measures 600 by 400 at 100 %. contains() wants the whole label within it, not
    // just a corner.
    QVERIFY(QRect(0, 0, 600, 400).contains(label));
    const PagePicture shown = picture(QStringLiteral("reflection"));
    QVERIFY(shown.area.contains(label));
    const QImage png = QImage::fromData(picturePng(shown), "PNG");
    // From the page's coordinates to the PNG's: take off the picture's corner, then double. With a
    // corner at (181, -8), a label at (200, 12) would be looked for at (38, 40).
    const QRect inPicture(2 * (label.topLeft() - shown.area.topLeft()), 2 * label.size());
    // The geometry alone would not show that the label was painted, so its red ink is counted
    // where it should lie.
    QVERIFY(checks::countNear(png, inPicture, Qt::red, 60) > 20);
    const checks::SvgContents svg = checks::readSvg(pictureSvg(shown));
    QVERIFY(svg.texts.contains(m_form->etikbleu->caption()));
    QVERIFY(svg.texts.contains(red));
    const QString file = m_folder->filePath(QStringLiteral("whole.pdf"));
    savePicture(shown, file);
    QVERIFY(checks::readPdf(file).text.contains(red));
}

// Ctrl+S saves the picture of the page shown, not of another (the save
// dialog's own behaviour is the pictures' test's).
void TestPictureExport::windowKeySavesTheShownPage()
{
    m_form->PageControl1->setActivePage(m_form->TabSheet3);
    // The answer must be arranged before the key is pressed: the dialog runs its own event loop
    // inside keyClick(), which returns once the dialog has closed. The file can therefore be read
    // straight afterwards.
    checks::answerSaveDialog(m_folder->filePath(QStringLiteral("figure.svg")), QStringLiteral("Image SVG (*.svg)"));
    ReportSpy spy;
    QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(spy.reports().isEmpty());
    QFile saved(m_folder->filePath(QStringLiteral("figure.svg")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const checks::SvgContents svg = checks::readSvg(saved.readAll());
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    // Tells the two tabs apart by their incident labels: the transmission's must be there and the
    // reflection's must not. The check needs the two captions to differ.
    QVERIFY(svg.texts.contains(m_form->etikincident2->caption()));
    QVERIFY(!svg.texts.contains(m_form->etikincident->caption()));
}

// From the window's key to the report, the whole way a user goes; the
// window is left as it was.
void TestPictureExport::saveIntoProcIsOneReport()
{
    // The kernel lets nobody create a file in /proc, root included, so the refusal does not depend
    // on who runs the test.
    checks::answerSaveDialog(QStringLiteral("/proc/talvin.png"), QStringLiteral("Image PNG (*.png)"));
    const ShownState state = shownState(*m_form);
    ReportSpy spy;
    // Sent to the incidence field rather than to the window, so the key has to work while a field
    // would take the typing.
    QTest::keyClick(m_form->alphatxt, Qt::Key_S, Qt::ControlModifier);
    // Comparing the whole list also fails on a second report, not only on a wrong text.
    QCOMPARE(spy.texts(), QStringList{QStringLiteral("Impossible d'enregistrer le fichier '/proc/talvin.png' : "
                                                     "l'écriture dans le dossier '/proc' est refusée.")});
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/talvin.png")));
    QVERIFY(shownState(*m_form) == state);
}

// Nothing is recomputed: a value no computation would leave in the state
// survives every way out.
void TestPictureExport::exportChangesNothing()
{
    // Set before the state is taken, so the mark is part of what must survive. A recomputation
    // giving the same drawing and labels would pass unseen without it.
    m_form->calculation.xinc = -12345;
    const ShownState state = shownState(*m_form);
    const QStringList pictures{QStringLiteral("reflection"), QStringLiteral("transmission"), QStringLiteral("chart")};
    for (const QString &which : pictures) {
        const PagePicture shown = picture(which);
        for (const char *extension : {"png", "svg", "pdf"})
            savePicture(shown, m_folder->filePath(which + QLatin1Char('.') + QLatin1String(extension)));
        QPrinter printer;
        // Writing to a PDF file spares the test a real printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_folder->filePath(which + QStringLiteral("-printed.pdf")));
        printPicture(shown, printer);
        // The cast gives the conditional one type, since the chart and the image are of unrelated
        // pointer types.
        m_form->oncopypicture(which == QLatin1String("chart") ? static_cast<QObject *>(m_form->Chart1)
                                                               : m_form->pic);
    }
    // Outside the loop, as the chart is the picture that is asked for its points.
    savePicture(picture(QStringLiteral("chart")), m_folder->filePath(QStringLiteral("points.csv")));
    // Work that an export had queued for the next turn of the event loop would otherwise come
    // after the comparison and go unnoticed.
    QCoreApplication::processEvents();
    QVERIFY(shownState(*m_form) == state);
    QCOMPARE(m_form->calculation.xinc, -12345);
}

void TestPictureExport::contextMenus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("which");
    // The copied size is in PNG pixels, twice the rectangle that pictureRectangles() gives for the
    // same picture.
    QTest::addColumn<QSize>("copied");
    QTest::addColumn<bool>("working");
    QTest::newRow("reflection drawing") << QStringLiteral("pic") << QStringLiteral("reflection") << QSize(776, 876)
                                        << true;
    QTest::newRow("transmission drawing") << QStringLiteral("pic2") << QStringLiteral("transmission")
                                          << QSize(508, 824) << true;
    QTest::newRow("chart") << QStringLiteral("Chart1") << QStringLiteral("chart") << QSize(1504, 856) << false;
}

// A right click offers the three entries, the chart also the saving of its
// points beside them, a drawing the copy of its working; the first copies that control's picture, whichever page is shown.
void TestPictureExport::contextMenus()
{
    QFETCH(QString, control);
    QFETCH(QString, which);
    QFETCH(QSize, copied);
    QFETCH(bool, working);
    QWidget *target = m_form->findChild<QWidget *>(control);
    QVERIFY(target);
    QStringList entries;
    // The menu holds sendEvent() below until it closes, so the click must come from within its
    // event loop. This timer looks every 10 ms for an open popup.
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, &entries]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before the click, so that no further tick can read the entries twice or click
        // again. Deletion waits for the event loop because this is the timer's own handler.
        poll->deleteLater();
        poll->stop();
        for (const QAction *action : menu->actions())
            entries << action->text();
        // The front entry is the copy, and choosing it closes the menu and lets the test go on.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().front()).center());
    });
    poll->start(10);
    ReportSpy spy;
    // A right click reaches a scrolled view through its viewport.
    auto *view = qobject_cast<QAbstractScrollArea *>(target);
    QWidget *clicked = view ? view->viewport() : target;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), clicked->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(clicked, &event);
    // Built in the order the menu shows, since the lists are compared entry by entry: the points
    // come before printing, the working after it.
    QStringList offered({QStringLiteral("Copier l'image"), QStringLiteral("Enregistrer sous…")});
    if (!working)
        offered << QStringLiteral("Enregistrer les points…");
    offered << QStringLiteral("Imprimer…");
    if (working)
        offered << QStringLiteral("Copier le calcul");
    QCOMPARE(entries, offered);
    QVERIFY(spy.reports().isEmpty());
    const QImage png = QImage::fromData(checks::clipboardData(QStringLiteral("image/png")), "PNG");
    QCOMPARE(png.size(), copied);
    // The size alone could match by chance; the full comparison proves it is this control's
    // picture and not the shown page's.
    QCOMPARE(png, QImage::fromData(picturePng(picture(which)), "PNG"));
}

// An event that the logo ignores is offered to its parents as well, so one that comes back
// unaccepted was taken by none of them.
void TestPictureExport::logoHasNoMenu()
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_form->Image1->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m_form->Image1, &event);
    QVERIFY(!event.isAccepted());
    QVERIFY(!QApplication::activePopupWidget());
}

void TestPictureExport::windowKeysTakeTheShownPage_data()
{
    QTest::addColumn<QString>("focus");
    // An index into the window's tab sheets in the order findChildren() gives them: 0 the
    // reflection, 1 the chart, 2 the transmission.
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("copied");
    for (const char *field : {"alphatxt", "lambb", "lambv", "lambr", "ntxt"})
        QTest::newRow(field) << QString::fromLatin1(field) << 0 << QSize(776, 876);
    for (const char *field : {"alpha2txt", "lambb2", "lambv2", "lambr2", "n2txt"})
        QTest::newRow(field) << QString::fromLatin1(field) << 2 << QSize(646, 814);
    QTest::newRow("chart") << QStringLiteral("Chart1") << 1 << QSize(1504, 856);
}

// Wherever the focus is, Ctrl+Shift+C copies the shown page's picture and
// none of the keys types into a field.
void TestPictureExport::windowKeysTakeTheShownPage()
{
    QFETCH(QString, focus);
    QFETCH(int, page);
    QFETCH(QSize, copied);
    // The page comes first, because a widget on a hidden page cannot take the focus.
    m_form->PageControl1->setActivePage(m_form->findChildren<TTabSheet *>().at(page));
    QWidget *focused = m_form->findChild<QWidget *>(focus);
    QVERIFY(focused);
    focused->setFocus();
    // Focus may arrive some events later, so this waits for it instead of testing once.
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    // Taken after the page and focus changes, so that only what the keys do is measured.
    const ShownState state = shownState(*m_form);
    const auto *field = qobject_cast<TEdit *>(focused);
    // The chart's row has no field: the text stays empty and the check at the end is skipped.
    const QString text = field ? field->text() : QString();

    ReportSpy spy;
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QImage::fromData(checks::clipboardData(QStringLiteral("image/png")), "PNG").size(), copied);
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_P}) {
        bool opened = false;
        // Rejected, so nothing is saved or printed; the test asks only whether the key brought up
        // its dialog. The flag starts false again for each key, so the first dialog cannot vouch
        // for the second.
        checks::whenDialogOpens([&opened](QDialog &dialog) {
            opened = true;
            dialog.reject();
        });
        QTest::keyClick(focused, key, Qt::ControlModifier);
        QVERIFY2(opened, qPrintable(QKeySequence(key).toString()));
        // Offscreen, a closed dialog leaves no window active.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    QVERIFY(spy.reports().isEmpty());
    if (field)
        QCOMPARE(field->text(), text);
    QVERIFY(shownState(*m_form) == state);
}

// A page the table of pictures does not hold copies, saves and prints
// nothing, opens no dialog and says why, the other pages' pictures left
// alone.
void TestPictureExport::pageWithoutPictureSaysSo()
{
    // Added to the page control alone and not through the form's addPage(), so the window has a
    // page to show but no row for it.
    TTabSheet *bare = m_form->PageControl1->addPage(QStringLiteral("bare"));
    m_form->PageControl1->setActivePage(bare);
    // A known text on the clipboard shows up any copy, even of an empty image, since that would
    // replace it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const ShownState state = shownState(*m_form);

    ReportSpy spy;
    // A poll of the test's own, gone with it: none of the commands may open
    // a dialog for it to answer.
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&opened]() {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened = true;
            // Closing an unexpected dialog lets the test fail on the flag instead of hanging in
            // the dialog's event loop.
            dialog->reject();
        }
    });
    poll.start(10);
    for (const char *action : {"copyPictureAction", "savePictureAction", "printAction", "printPreviewAction"}) {
        QAction *entry = m_form->findChild<QAction *>(QLatin1String(action));
        QVERIFY2(entry, action);
        entry->trigger();
    }
    QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier);
    // Leaves the 10 ms poll several ticks in which to see a dialog that opens late.
    QTest::qWait(50);
    QVERIFY(!opened);
    // Four menu entries and one key make five commands, each with exactly one report.
    QCOMPARE(spy.messages(), QStringList(5, QStringLiteral("Cette page n'a pas d'image.")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(shownState(*m_form) == state);
}

// A page more, given by one row of the window's table and laid out at its
// design: the window's keys and its control's right click take its own
// picture, and the zoom scales it as it scales the others, from the zoom the
// window stands at.
void TestPictureExport::pageAddedByItsRowHasItsPictureAndZoom()
{
    // Zoomed before the page exists, so that addPage() has to bring a control laid out at 100 % to
    // the zoom already in force.
    m_form->Zoom->setPercent(150);
    TTabSheet *added = m_form->PageControl1->addPage(QStringLiteral("added"));
    // Owned by its parent sheet, which deletes it, so the bare pointer needs no cleaning up.
    auto *drawing = new TImage(added);
    drawing->setGeometry(20, 10, 200, 100);
    drawing->canvas().setPenColor(clRed);
    drawing->canvas().rectangle(0, 0, 200, 100);
    // The row gives the sheet, its control, where to hook the control's right click and how to
    // make the picture. The function holds copies of the two pointers, so it can be called after
    // this scope but not after the sheet is gone.
    const WindowPage row{added, drawing, &drawing->PictureMenu,
                         [added, drawing]() {
                             // The design geometry, not the present one, so the picture keeps its
                             // size at any zoom.
                             return PagePicture{added, zoom::designGeometry(drawing), QStringLiteral("added"), {}, {},
                                                {}};
                         }};
    m_form->addPage(row);
    // At 1.5 the rectangle (20, 10, 200, 100) becomes (30, 15, 300, 150).
    QCOMPARE(drawing->geometry(), zoom::scaled(QRect(20, 10, 200, 100), 1.5));
    m_form->Zoom->setPercent(200);
    // Twice the design, (40, 20, 400, 200), and not twice the rectangle at 150 %: the zoom scales
    // from the design.
    QCOMPARE(drawing->geometry(), zoom::scaled(QRect(20, 10, 200, 100), 2));
    m_form->Zoom->setPercent(100);
    // Back at 100 % the numbers must be exactly the first ones, with no rounding left over from
    // the steps between.
    QCOMPARE(drawing->geometry(), QRect(20, 10, 200, 100));

    m_form->PageControl1->setActivePage(added);
    const QImage own = QImage::fromData(picturePng(row.picture()), "PNG");
    QCOMPARE(own.size(), QSize(400, 200));
    ReportSpy spy;
    QTest::keyClick(m_form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QImage::fromData(checks::clipboardData(QStringLiteral("image/png")), "PNG"), own);
    QGuiApplication::clipboard()->clear();
    // Nothing in this test sets the handler; it is filled in by addPage() through the address
    // given in the row.
    QVERIFY(drawing->PictureMenu);
    bool opened = false;
    checks::whenDialogOpens([&opened](QDialog &dialog) {
        opened = true;
        dialog.reject();
    });
    QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(opened);
    QVERIFY(spy.reports().isEmpty());
}

TALVIN_GUI_TEST_MAIN(TestPictureExport)

#include "tst_pictureexport.moc"
