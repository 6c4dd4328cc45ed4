// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/dialoganswers.h"
#include "tests/support/guitestmain.h"
#include "tests/support/pdfcontents.h"
#include "tests/support/pixels.h"
#include "tests/support/reportspy.h"
#include "tests/support/svgcontents.h"

#include "pictures/pagepicture.h"
#include "pictures/pictureactions.h"
#include "pictures/picturefile.h"
#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tlineseries.h"
#include "widgets/tshape.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>

#include <array>
#include <vector>

#include <sys/stat.h>

using namespace pictures;
using namespace widgets;

namespace {

// A plain page of controls, laid out as a ray diagram and a chart lie on
// theirs: a drawing of four rays with a hatched bar below it and labels on
// it, one label beyond it; and a chart of three curves on a page of its own.
struct PlainPages
{
    // Places everything at fixed coordinates because the tests hold the resulting numbers. The
    // drawing spans x 2 to 602 and y 6 to 406, and the bar reaches down to y 422, so the two
    // together make a picture of 600 x 416.
    PlainPages()
    {
        diagramPage.resize(800, 460);
        drawing->setGeometry(2, 6, 600, 400);
        TCanvas &canvas = drawing->canvas();
        const std::array<std::pair<TColor, QPoint>, 4> rays{
            {{clBlack, {60, 10}}, {clBlue, {560, 30}}, {clGreen, {520, 5}}, {clRed, {470, 0}}}};
        for (const auto &[colour, end] : rays) {
            canvas.setPenColor(colour);
            // The rays meet at (300, 399), the middle of the drawing's bottom row: the black one
            // is drawn towards that point, the others away from it.
            canvas.polyline(colour == clBlack ? end : QPoint(300, 399), colour == clBlack ? QPoint(300, 399) : end);
        }
        bar->setGeometry(189, 405, 224, 17);
        bar->setBrush(clNavy, TShape::BrushStyle::Vertical);
        // Positions are on the page, not in the drawing. The last label starts at x 636, to the
        // right of the drawing's edge at 602, and has to stay last: labelsOnTheDrawing and
        // labelBeyond tell it by its place in the list.
        const std::array<std::pair<QString, QPoint>, 5> placed{{{QStringLiteral("incident: 30 °"), {40, 40}},
                                                              {QStringLiteral("32,68°"), {520, 60}},
                                                              {QStringLiteral("41,3°"), {480, 20}},
                                                              {QStringLiteral("57,14°"), {400, 10}},
                                                              {QStringLiteral("49,88°"), {636, 30}}}};
        for (const auto &[caption, at] : placed) {
            // The page owns the label; the vector only refers to it.
            auto *label = new TLabel(caption, &diagramPage);
            label->move(at);
            label->raise();
            labels.push_back(label);
        }

        chartPage.resize(770, 440);
        chart->setGeometry(6, 3, 752, 428);
        // The title needs its 'fl', which chartTextAsTyped looks for in the saved files.
        chart->setTitle(QStringLiteral("Talvin en réflexion"));
        chart->setBottomAxis(0, 90, QStringLiteral("Angle d'incidence (°)"));
        chart->setLeftAxisTitle(QStringLiteral("Angle de diffraction (°)"));
        // Three straight lines of 91 points each from a common start at 10; at 90 they reach 91,
        // 64 and 37, far enough apart to be told by colour.
        for (const auto &[colour, slope] : std::array<std::pair<TColor, double>, 3>{
                 {{clRed, 0.9}, {clGreen, 0.6}, {clBlue, 0.3}}}) {
            TLineSeries *series = chart->addSeries(colour);
            for (int incidence = 0; incidence <= 90; ++incidence)
                series->addXY(incidence, 10 + slope * incidence);
        }
        diagramPage.show();
        chartPage.show();
    }

    // The labels that lie on the drawing's picture, and the one beyond it.
    QStringList labelsOnTheDrawing() const
    {
        QStringList captions;
        // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an
        // empty vector.
        for (std::size_t i = 0; i + 1 < labels.size(); ++i)
            captions << labels[i]->caption();
        return captions;
    }
    QString labelBeyond() const { return labels.back()->caption(); }

    PagePicture drawingPicture() const
    {
        // The area is in the page's coordinates and joins drawing and bar. With no table function
        // given, the picture offers no CSV.
        return {const_cast<QWidget *>(&diagramPage), drawing->geometry().united(bar->geometry()),
                QStringLiteral("reflexion"), {}, {}, {}};
    }
    PagePicture chartPicture() const
    {
        // The table is handed over as a function, so it is made when a save asks for it; it
        // returns the same bytes the tests compare with.
        return {const_cast<QWidget *>(&chartPage), chart->geometry(), QStringLiteral("graphique"),
                [] { return table(); }, {}, {}};
    }
    PagePicture picture(const QString &which) const
    {
        // Anything other than "chart" gives the drawing, so a misspelt row would test the drawing
        // without a word.
        return which == QLatin1String("chart") ? chartPicture() : drawingPicture();
    }
    // Static, so that tests can compare with these bytes without a fixture at hand.
    static QByteArray table() { return QByteArrayLiteral("Angle;Bleu\n0;10,5\n"); }

    // What lies on the diagram's page as the user sees it.
    QImage shown() { return diagramPage.grab().toImage(); }

    // The pages are declared before the pointers to their children, whose initialisers need a
    // parent that already exists. The children go with their page.
    QWidget diagramPage;
    TImage *drawing = new TImage(&diagramPage);
    TShape *bar = new TShape(&diagramPage);
    std::vector<TLabel *> labels;
    QWidget chartPage;
    TChart *chart = new TChart(&chartPage);
};

QStringList folderEntries(const QString &folder)
{
    // Lists names at one level, with dot files, so that a temporary file left behind shows.
    // Without QDir::System, pipes and other special files are not in it.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// A file that cannot be read gives a marker that matches no expected contents.
QByteArray bytesOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// What a file a save must not touch holds: its own name, so that a file
// written in another's place shows.
QByteArray oldBytes(const QString &name)
{
    return "the file " + name.toUtf8() + " as it was\n";
}

// These texts have to match what saveFilters offers, as the dialog picks its filter by the full
// text.
const QString pngFilter = QStringLiteral("Image PNG (*.png)");
const QString svgFilter = QStringLiteral("Image SVG (*.svg)");
const QString csvFilter = QStringLiteral("Points du graphique CSV (*.csv)");

}

// Each row starts with new pages and an empty folder, from init, and cleanup drops both. Failures
// are watched through runReported and a spy, and dialogs are answered by helpers that are set up
// before the call that opens them.
class TestPagePicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pngAtTwiceTheSize_data();
    void pngAtTwiceTheSize();
    void svgHoldsLabelsAndRays();
    void pdfHoldsTheLabels();
    void chartTextAsTyped_data();
    void chartTextAsTyped();
    void tableWrittenAsGiven();
    void printingScalesToThePage();
    void copyOffersPngAndSvg();

    void extensionFromTheChosenFilter_data();
    void extensionFromTheChosenFilter();
    void saveFailures_data();
    void saveFailures();
    void saveDialogWritesTheTypedName();
    void cancelledDialogsDoNothing_data();
    void cancelledDialogsDoNothing();
    void replacesOnlyTheFileConfirmed_data();
    void replacesOnlyTheFileConfirmed();
    void specialFileTypedIsRefused_data();
    void specialFileTypedIsRefused();

private:
    std::unique_ptr<PlainPages> m_pages;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestPagePicture::init()
{
    // The report's caption, as the program names itself.
    TApplication::instance().setTitle(QStringLiteral("Talvins"));
    m_pages = std::make_unique<PlainPages>();
    // A window not yet exposed may not have its final layout, so both pages are waited for before
    // a picture is taken.
    QVERIFY(QTest::qWaitForWindowExposed(&m_pages->diagramPage));
    QVERIFY(QTest::qWaitForWindowExposed(&m_pages->chartPage));
    // The chart takes its points on the next turn of the event loop.
    QCoreApplication::processEvents();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestPagePicture::cleanup()
{
    m_folder.reset();
    // The clipboard belongs to the application, not to the pages, and is cleared below so that no
    // test finds the copy made by another.
    m_pages.reset();
    QGuiApplication::clipboard()->clear();
}

void TestPagePicture::pngAtTwiceTheSize_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QSize>("size");
    // Twice the 600 x 416 of drawing and bar together; the chart's 752 x 428 doubles to 1504 x
    // 856.
    QTest::newRow("drawing with its bar") << QStringLiteral("drawing") << QSize(1200, 832);
    QTest::newRow("chart") << QStringLiteral("chart") << QSize(1504, 856);
}

void TestPagePicture::pngAtTwiceTheSize()
{
    QFETCH(QString, which);
    QFETCH(QSize, size);
    const PagePicture shown = m_pages->picture(which);
    const QImage png = QImage::fromData(picturePng(shown), "PNG");
    QCOMPARE(png.size(), size);
    // Lossless, and declared at 192 dots to the inch.
    QImage rendered = pictureImage(shown).convertToFormat(QImage::Format_RGB32);
    // A decoded PNG has a device pixel ratio of 1; the rendered picture is set to the same.
    rendered.setDevicePixelRatio(1);
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), rendered);
    // 192 dots to the inch of 0.0254 m is 7559.06 to the metre, which PNG stores as a whole
    // number.
    QCOMPARE(png.dotsPerMeterX(), 7559);
    QCOMPARE(png.dotsPerMeterY(), 7559);
    if (which == QLatin1String("chart")) {
        // The green is the (0, 128, 0) of clGreen, not Qt::green, which is (0, 255, 0).
        for (const QColor curve : {QColor(Qt::red), QColor(0, 128, 0), QColor(Qt::blue)})
            QVERIFY2(checks::countNear(png, curve, 40) > 400, qPrintable(curve.name()));
        return;
    }
    // The offset is where the drawing lies inside the picture: (2, 6) less (2, 6), so zero with
    // this layout, but taken from the geometry in case that changes.
    const QString misplaced = checks::raysAtTwice(png, m_pages->drawing->existingCanvas()->bitmap(),
                                                  m_pages->drawing->pos() - shown.area.topLeft());
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    // The bar's hatching comes along.
    QVERIFY(checks::countNear(png, QColor(0, 0, 128), 0) > 100);
}

// Vectors and text, no bitmap; a label beyond the picture is cut off.
void TestPagePicture::svgHoldsLabelsAndRays()
{
    const checks::SvgContents svg = checks::readSvg(pictureSvg(m_pages->drawingPicture()));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    // A single embedded image would mean that part of the page was painted as pixels.
    QCOMPARE(svg.images, 0);
    // The list is searched for whole entries, so a label split over several text elements does not
    // count as found.
    for (const QString &label : m_pages->labelsOnTheDrawing())
        QVERIFY2(svg.texts.contains(label), qPrintable(svg.texts.join(QLatin1Char('|'))));
    QVERIFY(!svg.texts.contains(m_pages->labelBeyond()));
    // The pen colours as the SVG writes them: black, blue, clGreen as #008000, and red.
    for (const char *ray : {"#000000", "#0000ff", "#008000", "#ff0000"})
        QVERIFY2(svg.strokes.contains(QLatin1String(ray)), qPrintable(svg.strokes.join(QLatin1Char(' '))));
}

void TestPagePicture::pdfHoldsTheLabels()
{
    const QString file = m_folder->filePath(QStringLiteral("picture.pdf"));
    savePicture(m_pages->drawingPicture(), file);
    const checks::PdfContents pdf = checks::readPdf(file);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    // The run of spaces belongs to the text looked for and has to match exactly.
    QVERIFY2(pdf.info.contains(QStringLiteral("Pages:           1")), qPrintable(pdf.info));
    // 600 x 416 pixels at 96 to the inch are 0.75 points each: 450 x 312.
    QVERIFY2(pdf.info.contains(QStringLiteral("Page size:       450 x 312 pts")), qPrintable(pdf.info));
    for (const QString &label : m_pages->labelsOnTheDrawing())
        QVERIFY2(pdf.text.contains(checks::spacesFolded(label)), qPrintable(pdf.text));
    QVERIFY(!pdf.text.contains(m_pages->labelBeyond()));
}

void TestPagePicture::chartTextAsTyped_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("pdf") << QStringLiteral("pdf");
    QTest::newRow("svg") << QStringLiteral("svg");
}

// The title's "fl" is written as two letters, not as the ligature "ﬂ", so
// that a search for the word finds it.
void TestPagePicture::chartTextAsTyped()
{
    QFETCH(QString, extension);
    const QString title = m_pages->chart->chart()->title();
    // Guards the test itself: with a title without 'fl' the search at the end would prove nothing.
    QVERIFY(title.contains(QStringLiteral("réflexion")));
    const QString file = m_folder->filePath(QStringLiteral("chart.") + extension);
    const PagePicture chart = m_pages->chartPicture();
    // Taken before the save, to compare the chart pixel for pixel once the save is over.
    const QImage before = pictureImage(chart);
    QString text;
    savePicture(chart, file);
    // The fonts are given back: the chart on the screen is as it was.
    QCoreApplication::processEvents();
    QCOMPARE(pictureImage(chart), before);
    // The two formats need different readers, but both end in one string to search for the title.
    if (extension == QLatin1String("svg")) {
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        text = checks::readSvg(saved.readAll()).texts.join(QLatin1Char('|'));
    } else {
        const checks::PdfContents pdf = checks::readPdf(file);
        QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
        text = pdf.text;
    }
    QVERIFY2(text.contains(title), qPrintable(text));
}

// The table goes to disk byte for byte as the picture gives it.
void TestPagePicture::tableWrittenAsGiven()
{
    const QString file = m_folder->filePath(QStringLiteral("points.csv"));
    // The extension .csv makes the save write the table instead of a picture.
    savePicture(m_pages->chartPicture(), file);
    QFile table(file);
    QVERIFY(table.open(QIODevice::ReadOnly));
    QCOMPARE(table.readAll(), PlainPages::table());
}

// Printed to a PDF file: the picture scaled to fit the page's printable
// area, its proportions kept, centred; what is inked on the page is what is
// inked in the picture, moved and scaled alike.
void TestPagePicture::printingScalesToThePage()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = m_folder->filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    const PagePicture shown = m_pages->drawingPicture();
    printPicture(shown, printer);

    // Coarse, but enough to measure places: the 3 pixels allowed below are a twentieth of an inch.
    constexpr int dotsPerInch = 60;
    const QImage page = checks::pdfPage(file, dotsPerInch);
    QVERIFY(!page.isNull());
    // The printable area in inches, turned into pixels of the page image, so that both can be
    // compared directly.
    const QRectF printable(printer.pageLayout().paintRect(QPageLayout::Inch).topLeft() * dotsPerInch,
                           printer.pageLayout().paintRect(QPageLayout::Inch).size() * dotsPerInch);
    const QSizeF size(shown.area.size());
    // The smaller ratio lets both sides fit. A4 without margins is about 496 x 702 pixels here:
    // 496 / 600 is 0.83 and 702 / 416 is 1.69, so the width decides.
    const double scale = std::min(printable.width() / size.width(), printable.height() / size.height());
    const QPointF origin = printable.center() - QPointF(size.width(), size.height()) * scale / 2;
    const QRect drawn = checks::inkedArea(pictureImage(shown));
    // The inked area is measured in the enlarged image; dividing by imageScale brings it back to
    // the picture's own units before the print scale is applied.
    const QRectF expected(origin + QPointF(drawn.topLeft()) * scale / imageScale,
                          QSizeF(drawn.size()) * scale / imageScale);
    const QRect inked = checks::inkedArea(page);
    const auto off = [](double a, double b) { return std::abs(a - b) > 3; };
    // QRect::right() is the last pixel inside, left + width - 1, while QRectF::right() is the edge
    // itself; the 1 added makes them comparable, and bottom likewise.
    QVERIFY2(!off(inked.left(), expected.left()) && !off(inked.right() + 1, expected.right())
                 && !off(inked.top(), expected.top()) && !off(inked.bottom() + 1, expected.bottom()),
             qPrintable(QStringLiteral("inked (%1, %2, %3 x %4) on the page, (%5, %6, %7 x %8) expected")
                            .arg(inked.left()).arg(inked.top()).arg(inked.width()).arg(inked.height())
                            .arg(expected.left()).arg(expected.top()).arg(expected.width()).arg(expected.height())));
    // Ink in the right place could still be the wrong drawing, so the coloured rays are looked for
    // too.
    for (const QColor ray : {QColor(Qt::blue), QColor(0, 128, 0), QColor(Qt::red)})
        QVERIFY2(checks::countNear(page, ray, 100) > 20, qPrintable(ray.name()));
}

void TestPagePicture::copyOffersPngAndSvg()
{
    const PagePicture shown = m_pages->drawingPicture();
    copyPicture(shown);
    const QImage png = QImage::fromData(checks::clipboardData(QStringLiteral("image/png")), "PNG");
    QCOMPARE(png.size(), QSize(1200, 832));
    // Compared as decoded pixels, so the clipboard's PNG may be encoded differently from the saved
    // one.
    QCOMPARE(png, QImage::fromData(picturePng(shown), "PNG"));
    const checks::SvgContents svg = checks::readSvg(checks::clipboardData(QStringLiteral("image/svg+xml")));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QVERIFY(svg.texts.contains(m_pages->labelsOnTheDrawing().constFirst()));
}

void TestPagePicture::extensionFromTheChosenFilter_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("saved");
    const QString png = QStringLiteral("Image PNG (*.png)");
    const QString svg = QStringLiteral("Image SVG (*.svg)");
    const QString csv = QStringLiteral("Points du graphique CSV (*.csv)");
    QTest::newRow("no extension takes the filter's") << "drawing" << "figure" << svg << "figure.svg";
    QTest::newRow("a known extension wins over the filter") << "drawing" << "figure.pdf" << svg << "figure.pdf";
    QTest::newRow("known in capitals") << "drawing" << "figure.PNG" << svg << "figure.PNG";
    // The part after the last dot, '2', is no known extension, so the name stays whole and gets
    // .png: v1.2.png, not v1.png.
    QTest::newRow("an unknown extension is kept, the filter's added") << "drawing" << "v1.2" << png << "v1.2.png";
    QTest::newRow("the chart's table") << "chart" << "points" << csv << "points.csv";
    // What counts as known depends on the picture: .csv does for the chart, which has a table, and
    // not for the drawing.
    QTest::newRow("no table for a diagram") << "drawing" << "points.csv" << png << "points.csv.png";
    QTest::newRow("a trailing dot takes the filter's once") << "drawing" << "figure." << png << "figure.png";
    // Dots and spaces at the end go together, in whatever mix: 'figure .. ' becomes 'figure', then
    // figure.svg.
    QTest::newRow("trailing dots and spaces") << "drawing" << "figure .. " << svg << "figure.svg";
    // Trimming has to come before the extension is looked at, or 'png ' would be unknown and .svg
    // would be added.
    QTest::newRow("a known extension followed by spaces") << "chart" << "figure.png " << svg << "figure.png";
}

void TestPagePicture::extensionFromTheChosenFilter()
{
    QFETCH(QString, which);
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, saved);
    const PagePicture shown = m_pages->picture(which);
    // Guards the row: a filter text that the picture does not offer fails here and not in the
    // comparison below.
    QVERIFY(saveFilters(shown).contains(filter));
    QCOMPARE(withChosenExtension(typed, filter, shown), saved);
}

void TestPagePicture::saveFailures_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    // A %1 in the reason stands for the temporary folder, which saveFailures() fills in.
    QTest::newRow("no such folder") << "missing/picture.png"
                                    << "le dossier '%1/missing' n'existe pas";
    QTest::newRow("under a regular file") << "file/picture.png" << "'%1/file' n'est pas un dossier";
    QTest::newRow("a name that is a folder") << "folder.png" << "c'est un dossier";
    QTest::newRow("a named pipe, which a new file would replace") << "pipe.png" << "ce n'est pas un fichier ordinaire";
    // The kernel refuses new files in /proc even to root, so this row needs no change of
    // privileges.
    QTest::newRow("a place that takes no files") << "/proc/talvin.png"
                                                 << "l'écriture dans le dossier '/proc' est refusée";
    // The drawing has no table, so .csv is not among the extensions the message lists.
    QTest::newRow("no known extension") << "picture.txt" << "son extension n'est pas l'une de .png, .svg, .pdf";
}

void TestPagePicture::saveFailures()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    const QString root = m_folder->path();
    // The file, the folder and the pipe are made for each row, though a row uses at most one: the
    // others are bystanders that have to stay.
    QFile regular(m_folder->filePath(QStringLiteral("file")));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.close();
    QVERIFY(QDir(root).mkdir(QStringLiteral("folder.png")));
    QCOMPARE(mkfifo(QFile::encodeName(m_folder->filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    const QString fileName = QDir::isAbsolutePath(place) ? place : m_folder->filePath(place);
    // Listed once the obstacles are there, so that a difference can come only from the save.
    const QStringList before = folderEntries(root);
    const QImage shown = m_pages->shown();

    ReportSpy spy;
    TApplication::instance().runReported([&]() { savePicture(m_pages->drawingPicture(), fileName); });

    // Checked first, because a failed comparison returns and front() is then not called on an
    // empty list.
    QCOMPARE(spy.reports().size(), 1);
    QCOMPARE(spy.reports().front().caption, QStringLiteral("Talvins"));
    QCOMPARE(spy.reports().front().text, QStringLiteral("Impossible d'enregistrer le fichier '%1' : %2.")
                                             .arg(fileName, reason.replace(QStringLiteral("%1"), root)));
    QCOMPARE(folderEntries(root), before);
    // Holds for the folder and the pipe too: neither may have turned into a regular file.
    QVERIFY(!QFileInfo(fileName).isFile());
    // Asked separately, as folderEntries does not list pipes and would not notice this one gone.
    QVERIFY(QFileInfo(m_folder->filePath(QStringLiteral("pipe.png"))).exists());
    QCOMPARE(m_pages->shown(), shown);
}

void TestPagePicture::saveDialogWritesTheTypedName()
{
    // Set up before the save, which blocks in the dialog's exec until it is answered. The name has
    // no extension, so the SVG filter decides the file: figure.svg.
    checks::answerSaveDialog(m_folder->filePath(QStringLiteral("figure")), QStringLiteral("Image SVG (*.svg)"));
    ReportSpy spy;
    TApplication::instance().runReported(
        [this]() { savePictureAs(&m_pages->diagramPage, m_pages->drawingPicture()); });
    QVERIFY(spy.reports().isEmpty());
    QFile saved(m_folder->filePath(QStringLiteral("figure.svg")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const checks::SvgContents svg = checks::readSvg(saved.readAll());
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QVERIFY(svg.texts.contains(m_pages->labelsOnTheDrawing().constFirst()));
}

void TestPagePicture::cancelledDialogsDoNothing_data()
{
    QTest::addColumn<bool>("printing");
    QTest::newRow("save") << false;
    QTest::newRow("print") << true;
}

void TestPagePicture::cancelledDialogsDoNothing()
{
    QFETCH(bool, printing);
    const QImage shown = m_pages->shown();
    // A save or a print that went on after the cancel could leave a file in the home folder, so
    // its files are compared as well.
    const QStringList before = QDir::home().entryList(QDir::Files);
    // Without this flag the test would also pass if no dialog had opened at all.
    bool opened = false;
    checks::whenDialogOpens([&opened](QDialog &dialog) {
        opened = true;
        dialog.reject();
    });
    ReportSpy spy;
    TApplication::instance().runReported([this, printing]() {
        if (printing)
            printPictureAs(&m_pages->diagramPage, m_pages->drawingPicture());
        else
            savePictureAs(&m_pages->diagramPage, m_pages->drawingPicture());
    });
    QVERIFY(opened);
    QVERIFY(spy.reports().isEmpty());
    QCOMPARE(m_pages->shown(), shown);
    QCOMPARE(QDir::home().entryList(QDir::Files), before);
}

void TestPagePicture::replacesOnlyTheFileConfirmed_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("replace");
    // One situation: the files already there, the name typed under a filter, and the file that has
    // to result.
    struct Case
    {
        const char *tag;
        const char *which;
        const char *typed;
        QString filter;
        QStringList existing;
        const char *written;
    };
    // The first case also puts td.png in the folder, a file that is not part of the save and has
    // to keep its bytes whatever the answer.
    const Case cases[]{
        {"the extension added names a file", "drawing", "cours", pngFilter, {"cours.png", "td.png"}, "cours.png"},
        {"a trailing dot dropped", "drawing", "td.png.", pngFilter, {"td.png"}, "td.png"},
        {"an unknown extension kept, the filter's added", "drawing", "notes.txt", pngFilter, {"notes.txt.png"},
         "notes.txt.png"},
        {"the name typed and the file written both there", "drawing", "both", pngFilter, {"both", "both.png"},
         "both.png"},
        {"the name typed is the file written", "drawing", "figure.svg", svgFilter, {"figure.svg"}, "figure.svg"},
        {"the chart's points", "chart", "points", csvFilter, {"points", "points.csv"}, "points.csv"},
    };
    for (const Case &row : cases) {
        // Six cases, each answered yes and no, and the row below make 13 rows.
        for (const bool replace : {false, true}) {
            QTest::addRow("%s, answered %s", row.tag, replace ? "yes" : "no")
                << row.which << row.typed << row.filter << row.existing << row.written << replace;
        }
    }
    // Marked as not replacing and still written: both.png is not there, so no question comes and
    // the answer plays no part.
    QTest::newRow("the name typed there, not the file written: nothing asked")
        << "drawing" << "both" << pngFilter << QStringList{"both"} << "both.png" << false;
}

// Whatever the name typed becomes, the user is asked once, about the file
// that is written, if it is there: answered no, the dialog opens again and
// nothing on disk changes; answered yes, that file alone is replaced, whole.
void TestPagePicture::replacesOnlyTheFileConfirmed()
{
    QFETCH(QString, which);
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QStringList, existing);
    QFETCH(QString, written);
    QFETCH(bool, replace);
    const PagePicture shown = m_pages->picture(which);
    for (const QString &name : existing) {
        QFile file(m_folder->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each file holds its own name, so the bytes tell which file was written where.
        QVERIFY(file.write(oldBytes(name)) > 0);
    }
    const QStringList before = folderEntries(m_folder->path());

    // Has to live until the save is over: it answers the dialog and the question while
    // savePictureAs runs, and counts them for the checks.
    checks::SaveAnswers answers(m_folder->filePath(typed), filter, replace ? QMessageBox::Yes : QMessageBox::No);
    ReportSpy spy;
    TApplication::instance().runReported([&]() { savePictureAs(&m_pages->diagramPage, shown); });

    QVERIFY2(spy.reports().isEmpty(), qPrintable(spy.texts().join(QLatin1Char('\n'))));
    const bool asked = existing.contains(written);
    // A file not there is written without asking; one that is there needs a yes. With 'both' alone
    // in the folder, asked is false and writes is true.
    const bool writes = replace || !asked;
    QStringList after = before;
    // Only a file not there before adds a name; a replaced or a refused one leaves the list as it
    // was.
    if (!asked)
        after << written;
    // Puts the added name where folderEntries lists it. That listing ignores case and this sort
    // does not, so the names of the rows are in lower case.
    after.sort();
    QCOMPARE(folderEntries(m_folder->path()), after);
    const QString extension = QFileInfo(written).suffix();
    // Rendered again and compared byte for byte, which relies on picturePng and pictureSvg giving
    // the same bytes on each call.
    const QByteArray picture = extension == QLatin1String("png")   ? picturePng(shown)
                               : extension == QLatin1String("svg") ? pictureSvg(shown)
                                                                   : PlainPages::table();
    // Goes over the bystanders too: each file but the one written has to hold its old bytes.
    for (const QString &name : after)
        QCOMPARE(bytesOf(m_folder->filePath(name)), writes && name == written ? picture : oldBytes(name));
    QStringList questions;
    // The question has to name the file written, not the name typed: for 'cours' it speaks of
    // cours.png.
    if (asked) {
        questions << QStringLiteral("Le fichier '%1' existe déjà.\nVoulez-vous le remplacer ?")
                         .arg(m_folder->filePath(written));
    }
    QCOMPARE(answers.questions(), questions);
    // After a no, saveThroughDialog goes round its loop and opens the dialog a second time;
    // otherwise one opening is enough.
    QCOMPARE(answers.dialogsOpened(), writes ? 1 : 2);
}

void TestPagePicture::specialFileTypedIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The first arg puts '%1/pipe' in the place of %1; the new %1 stays in the text until the test
    // replaces it with the temporary folder.
    const QString refused = QStringLiteral("Impossible d'enregistrer le fichier '%1' : ce n'est pas un fichier ordinaire.");
    QTest::newRow("a named pipe") << "pipe" << refused.arg(QStringLiteral("%1/pipe"));
    // With the dot dropped the name is that of the pipe, so it is refused like the row above, not
    // saved as pipe.png.
    QTest::newRow("a named pipe and a trailing dot") << "pipe." << refused.arg(QStringLiteral("%1/pipe"));
    QTest::newRow("a device") << "/dev/full" << refused.arg(QStringLiteral("/dev/full"));
    QTest::newRow("a link to a device")
        << "output"
        << QStringLiteral("Impossible d'enregistrer le fichier '%1/output' (lien vers '/dev/full') : "
                          "ce n'est pas un fichier ordinaire.");
}

// A device or a pipe typed is what the user named: it is refused with its
// reason, no question asked, never written beside as a new file.
void TestPagePicture::specialFileTypedIsRefused()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const QString root = m_folder->path();
    // Pipe and link are made for each row, whichever name it types.
    QCOMPARE(mkfifo(QFile::encodeName(m_folder->filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), m_folder->filePath(QStringLiteral("output"))));
    const QStringList before = folderEntries(root);
    const QString fileName = QDir::isAbsolutePath(typed) ? typed : m_folder->filePath(typed);

    // Yes is kept ready, so that a question wrongly asked is answered and recorded instead of
    // holding up the test.
    checks::SaveAnswers answers(fileName, pngFilter, QMessageBox::Yes);
    ReportSpy spy;
    TApplication::instance().runReported([&]() { savePictureAs(&m_pages->diagramPage, m_pages->drawingPicture()); });

    // A file written beside the device is removed before the checks, so
    // that a failing run leaves nothing in /dev.
    const bool besideTheDevice = QFileInfo::exists(QStringLiteral("/dev/full.png"));
    if (besideTheDevice)
        QFile::remove(QStringLiteral("/dev/full.png"));
    QVERIFY(!besideTheDevice);
    QCOMPARE(spy.texts(), QStringList{message.replace(QStringLiteral("%1"), root)});
    QVERIFY(answers.questions().isEmpty());
    // The refusal is thrown out of saveThroughDialog's loop, so the dialog does not open again as
    // it does after a no.
    QCOMPARE(answers.dialogsOpened(), 1);
    // Shows a pipe.png or an output.png made beside the special file; the pipe itself is not in
    // this listing.
    QCOMPARE(folderEntries(root), before);
}

TALVIN_GUI_TEST_MAIN(TestPagePicture)

#include "tst_pagepicture.moc"
