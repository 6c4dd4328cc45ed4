// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildform.h"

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
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tlineseries.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tshape.h"

#include <QAbstractScrollArea>
#include <QAbstractScrollArea>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <sys/stat.h>
#include <functional>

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

    bool operator==(const ShownState &other) const
    {
        return std::memcmp(&calc, &other.calc, sizeof calc) == 0 && reflection == other.reflection
            && transmission == other.transmission && labels == other.labels && points == other.points
            && quantity == other.quantity;
    }
};

ShownState shownState(const TForm1 &form)
{
    ShownState state{form.calculation, form.pic->existingCanvas()->bitmap(), form.pic2->existingCanvas()->bitmap(), {},
                     {}, form.Chart1->leftAxisTitle()};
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

// Runs answer on the next modal dialog, once it is open.
void whenDialogOpens(std::function<void(QDialog &)> answer)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer]() {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            answer(*dialog);
        }
    });
    poll->start(10);
}

// Types the name into a save dialog's name field and accepts it, as a user
// would, with the filter chosen.
void answerSaveDialog(const QString &fileName, const QString &filter)
{
    whenDialogOpens([fileName, filter](QDialog &dialog) {
        auto &files = static_cast<QFileDialog &>(dialog);
        files.selectNameFilter(filter);
        files.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(fileName);
        dialog.accept();
    });
}

QByteArray clipboardData(const QString &format)
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(format) : QByteArray();
}

}

class TestPictureExport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void pictureRectangles_data();
    void pictureRectangles();
    void pngAtTwiceTheSize_data();
    void pngAtTwiceTheSize();
    void svgHoldsLabelsAndRays_data();
    void svgHoldsLabelsAndRays();
    void pdfHoldsTheLabels_data();
    void pdfHoldsTheLabels();
    void chartTextAsTyped_data();
    void chartTextAsTyped();
    void chartTableEqualsItsPoints();
    void printingScalesToThePage();
    void labelsBeyondThePictureAreCutOff();

    void extensionFromTheChosenFilter_data();
    void extensionFromTheChosenFilter();
    void saveFailures_data();
    void saveFailures();
    void saveDialogWritesTheTypedName();
    void cancelledDialogsDoNothing_data();
    void cancelledDialogsDoNothing();
    void saveIntoProcIsOneReport();
    void exportChangesNothing();

    void contextMenus_data();
    void contextMenus();
    void logoHasNoMenu();
    void copyOffersPngAndSvg();
    void windowKeysTakeTheShownPage_data();
    void windowKeysTakeTheShownPage();

private:
    PagePicture picture(const QString &which) const;
    QString labelCaption(const QString &which, int index) const;

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestPictureExport::init()
{
    m_form = buildForm();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // Where every label lies inside its picture.
    m_form->alphatxt->setText(QStringLiteral("30"));
    m_form->alpha2txt->setText(QStringLiteral("30"));
    // The chart takes its points on the next turn of the event loop.
    QCoreApplication::processEvents();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestPictureExport::cleanup()
{
    m_folder.reset();
    m_form.reset();
    QGuiApplication::clipboard()->clear();
}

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
    QTest::newRow("reflection: the drawing area joined with the grating bar")
        << QStringLiteral("reflection") << QRect(2, 6, 600, 416);
    QTest::newRow("transmission: the drawing area, its bar inside it")
        << QStringLiteral("transmission") << QRect(10, 5, 600, 432);
    QTest::newRow("chart: the chart as shown") << QStringLiteral("chart") << QRect(6, 3, 752, 428);
}

void TestPictureExport::pictureRectangles()
{
    QFETCH(QString, which);
    QFETCH(QRect, area);
    QCOMPARE(picture(which).area, area);
}

void TestPictureExport::pngAtTwiceTheSize_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QSize>("size");
    QTest::newRow("reflection") << QStringLiteral("reflection") << QSize(1200, 832);
    QTest::newRow("transmission") << QStringLiteral("transmission") << QSize(1200, 864);
    QTest::newRow("chart") << QStringLiteral("chart") << QSize(1504, 856);
}

void TestPictureExport::pngAtTwiceTheSize()
{
    QFETCH(QString, which);
    QFETCH(QSize, size);
    const PagePicture shown = picture(which);
    const QImage png = QImage::fromData(picturePng(shown), "PNG");
    QCOMPARE(png.size(), size);
    // Lossless, and declared at 192 dots to the inch.
    QImage rendered = pictureImage(shown).convertToFormat(QImage::Format_RGB32);
    rendered.setDevicePixelRatio(1);
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), rendered);
    QCOMPARE(png.dotsPerMeterX(), 7559);
    QCOMPARE(png.dotsPerMeterY(), 7559);
    if (which == QLatin1String("chart")) {
        for (const QColor curve : {QColor(Qt::red), QColor(0, 128, 0), QColor(Qt::blue)})
            QVERIFY2(checks::countNear(png, curve, 40) > 400, qPrintable(curve.name()));
        return;
    }
    const TImage &drawing = which == QLatin1String("reflection") ? *m_form->pic : *m_form->pic2;
    const QString misplaced = checks::raysAtTwice(png, drawing.existingCanvas()->bitmap(),
                                                  drawing.pos() - shown.area.topLeft());
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    // The reflection grating's hatching comes along.
    if (which == QLatin1String("reflection"))
        QVERIFY(checks::countNear(png, QColor(0, 0, 128), 0) > 100);
}

QString TestPictureExport::labelCaption(const QString &which, int index) const
{
    const RayTab tab = which == QLatin1String("reflection") ? m_form->reflectionTab() : m_form->transmissionTab();
    return index == 0 ? tab.incidentLabel->caption() : tab.rayLabels[std::size_t(index - 1)]->caption();
}

void TestPictureExport::svgHoldsLabelsAndRays_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("reflection") << QStringLiteral("reflection");
    QTest::newRow("transmission") << QStringLiteral("transmission");
}

void TestPictureExport::svgHoldsLabelsAndRays()
{
    QFETCH(QString, which);
    const checks::SvgContents svg = checks::readSvg(pictureSvg(picture(which)));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QCOMPARE(svg.images, 0);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(svg.texts.contains(labelCaption(which, i)), qPrintable(svg.texts.join(QLatin1Char('|'))));
    for (const char *ray : {"#000000", "#0000ff", "#008000", "#ff0000"})
        QVERIFY2(svg.strokes.contains(QLatin1String(ray)), qPrintable(svg.strokes.join(QLatin1Char(' '))));
}

void TestPictureExport::pdfHoldsTheLabels_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("reflection") << QStringLiteral("reflection") << QStringLiteral("450 x 312 pts");
    QTest::newRow("transmission") << QStringLiteral("transmission") << QStringLiteral("450 x 324 pts");
}

void TestPictureExport::pdfHoldsTheLabels()
{
    QFETCH(QString, which);
    QFETCH(QString, pageSize);
    const QString file = m_folder->filePath(QStringLiteral("picture.pdf"));
    savePicture(picture(which), file);
    const checks::PdfContents pdf = checks::readPdf(file);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QVERIFY2(pdf.info.contains(QStringLiteral("Pages:           1")), qPrintable(pdf.info));
    QVERIFY2(pdf.info.contains(QStringLiteral("Page size:       ") + pageSize), qPrintable(pdf.info));
    for (int i = 0; i < 4; ++i)
        QVERIFY2(pdf.text.contains(checks::spacesFolded(labelCaption(which, i))), qPrintable(pdf.text));
}

void TestPictureExport::chartTextAsTyped_data()
{
    QTest::addColumn<QString>("extension");
    QTest::newRow("pdf") << QStringLiteral("pdf");
    QTest::newRow("svg") << QStringLiteral("svg");
}

// The title's "fl" is written as two letters, not as the ligature "ﬂ", so
// that a search for the word finds it.
void TestPictureExport::chartTextAsTyped()
{
    QFETCH(QString, extension);
    const QString title = m_form->Chart1->chart()->title();
    QVERIFY(title.contains(QStringLiteral("réflexion")));
    const QString file = m_folder->filePath(QStringLiteral("chart.") + extension);
    const PagePicture chart = picture(QStringLiteral("chart"));
    const QImage before = pictureImage(chart);
    QString text;
    savePicture(chart, file);
    // The fonts are given back: the chart on the screen is as it was.
    QCoreApplication::processEvents();
    QCOMPARE(pictureImage(chart), before);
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

void TestPictureExport::chartTableEqualsItsPoints()
{
    const QString file = m_folder->filePath(QStringLiteral("points.csv"));
    savePicture(picture(QStringLiteral("chart")), file);
    QFile table(file);
    QVERIFY(table.open(QIODevice::ReadOnly));
    const QString mismatch = checks::tableMatchesSeries(QString::fromUtf8(table.readAll()),
                                                        {m_form->Series3, m_form->Series2, m_form->Series1});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Printed to a PDF file: the picture scaled to fit the page's printable
// area, its proportions kept, centred; what is inked on the page is what is
// inked in the picture, moved and scaled alike.
void TestPictureExport::printingScalesToThePage()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = m_folder->filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    const PagePicture shown = picture(QStringLiteral("reflection"));
    printPicture(shown, printer);

    constexpr int dotsPerInch = 60;
    const QImage page = checks::pdfPage(file, dotsPerInch);
    QVERIFY(!page.isNull());
    const QRectF printable(printer.pageLayout().paintRect(QPageLayout::Inch).topLeft() * dotsPerInch,
                           printer.pageLayout().paintRect(QPageLayout::Inch).size() * dotsPerInch);
    const QSizeF size(shown.area.size());
    const double scale = std::min(printable.width() / size.width(), printable.height() / size.height());
    const QPointF origin = printable.center() - QPointF(size.width(), size.height()) * scale / 2;
    const QRect drawn = checks::inkedArea(pictureImage(shown));
    const QRectF expected(origin + QPointF(drawn.topLeft()) * scale / imageScale,
                          QSizeF(drawn.size()) * scale / imageScale);
    const QRect inked = checks::inkedArea(page);
    const auto off = [](double a, double b) { return std::abs(a - b) > 3; };
    QVERIFY2(!off(inked.left(), expected.left()) && !off(inked.right() + 1, expected.right())
                 && !off(inked.top(), expected.top()) && !off(inked.bottom() + 1, expected.bottom()),
             qPrintable(QStringLiteral("inked (%1, %2, %3 x %4) on the page, (%5, %6, %7 x %8) expected")
                            .arg(inked.left()).arg(inked.top()).arg(inked.width()).arg(inked.height())
                            .arg(expected.left()).arg(expected.top()).arg(expected.width()).arg(expected.height())));
    for (const QColor ray : {QColor(Qt::blue), QColor(0, 128, 0), QColor(Qt::red)})
        QVERIFY2(checks::countNear(page, ray, 100) > 20, qPrintable(ray.name()));
}

// At the incidence of start-up the red label lies beyond the drawing, under
// the parameter box, and so beyond the picture.
void TestPictureExport::labelsBeyondThePictureAreCutOff()
{
    m_form->alphatxt->setText(QStringLiteral("0"));
    const QString red = m_form->etikrouge->caption();
    const PagePicture shown = picture(QStringLiteral("reflection"));
    QVERIFY(!shown.area.intersects(m_form->etikrouge->geometry()));
    const checks::SvgContents svg = checks::readSvg(pictureSvg(shown));
    QVERIFY(svg.texts.contains(m_form->etikbleu->caption()));
    QVERIFY(!svg.texts.contains(red));
    const QString file = m_folder->filePath(QStringLiteral("cut.pdf"));
    savePicture(shown, file);
    QVERIFY(!checks::readPdf(file).text.contains(red));
}

void TestPictureExport::extensionFromTheChosenFilter_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("saved");
    const QString png = QStringLiteral("Image PNG (*.png)");
    const QString svg = QStringLiteral("Image SVG (*.svg)");
    const QString csv = QStringLiteral("Points du graphique CSV (*.csv)");
    QTest::newRow("no extension takes the filter's") << "reflection" << "figure" << svg << "figure.svg";
    QTest::newRow("a known extension wins over the filter") << "reflection" << "figure.pdf" << svg << "figure.pdf";
    QTest::newRow("known in capitals") << "transmission" << "figure.PNG" << svg << "figure.PNG";
    QTest::newRow("an unknown extension is kept, the filter's added") << "reflection" << "v1.2" << png << "v1.2.png";
    QTest::newRow("the chart's table") << "chart" << "points" << csv << "points.csv";
    QTest::newRow("no table for a diagram") << "reflection" << "points.csv" << png << "points.csv.png";
    QTest::newRow("a trailing dot takes the filter's once") << "reflection" << "figure." << png << "figure.png";
    QTest::newRow("trailing dots and spaces") << "reflection" << "figure .. " << svg << "figure.svg";
    QTest::newRow("a known extension followed by spaces") << "chart" << "figure.png " << svg << "figure.png";
}

void TestPictureExport::extensionFromTheChosenFilter()
{
    QFETCH(QString, which);
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, saved);
    const PagePicture shown = picture(which);
    QVERIFY(saveFilters(shown).contains(filter));
    QCOMPARE(withChosenExtension(typed, filter, shown), saved);
}

void TestPictureExport::saveFailures_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << "missing/picture.png"
                                    << "le dossier '%1/missing' n'existe pas";
    QTest::newRow("under a regular file") << "file/picture.png" << "'%1/file' n'est pas un dossier";
    QTest::newRow("a name that is a folder") << "folder.png" << "c'est un dossier";
    QTest::newRow("a named pipe, which a new file would replace") << "pipe.png" << "ce n'est pas un fichier ordinaire";
    QTest::newRow("a place that takes no files") << "/proc/talvin.png"
                                                 << "l'écriture dans le dossier '/proc' est refusée";
    QTest::newRow("no known extension") << "picture.txt" << "son extension n'est pas l'une de .png, .svg, .pdf";
}

void TestPictureExport::saveFailures()
{
    QFETCH(QString, place);
    QFETCH(QString, reason);
    const QString root = m_folder->path();
    QFile regular(m_folder->filePath(QStringLiteral("file")));
    QVERIFY(regular.open(QIODevice::WriteOnly));
    regular.close();
    QVERIFY(QDir(root).mkdir(QStringLiteral("folder.png")));
    QCOMPARE(mkfifo(QFile::encodeName(m_folder->filePath(QStringLiteral("pipe.png"))).constData(), 0600), 0);
    const QString fileName = QDir::isAbsolutePath(place) ? place : m_folder->filePath(place);
    const QStringList before = QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    const ShownState state = shownState(*m_form);

    ReportSpy spy;
    TApplication::instance().runReported([&]() { savePicture(picture(QStringLiteral("reflection")), fileName); });

    QCOMPARE(spy.reports().size(), 1);
    QCOMPARE(spy.reports().front().caption, QStringLiteral("Talvins"));
    QCOMPARE(spy.reports().front().text, QStringLiteral("Impossible d'enregistrer le fichier '%1' : %2.")
                                             .arg(fileName, reason.replace(QStringLiteral("%1"), root)));
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    QVERIFY(!QFileInfo(fileName).isFile());
    QVERIFY(QFileInfo(m_folder->filePath(QStringLiteral("pipe.png"))).exists());
    QVERIFY(shownState(*m_form) == state);
}

void TestPictureExport::saveDialogWritesTheTypedName()
{
    m_form->PageControl1->setActivePage(m_form->TabSheet3);
    answerSaveDialog(m_folder->filePath(QStringLiteral("figure")), QStringLiteral("Image SVG (*.svg)"));
    ReportSpy spy;
    QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(spy.reports().isEmpty());
    QFile saved(m_folder->filePath(QStringLiteral("figure.svg")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const checks::SvgContents svg = checks::readSvg(saved.readAll());
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QVERIFY(svg.texts.contains(m_form->etikincident2->caption()));
}

void TestPictureExport::cancelledDialogsDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("save") << int(Qt::Key_S);
    QTest::newRow("print") << int(Qt::Key_P);
}

void TestPictureExport::cancelledDialogsDoNothing()
{
    QFETCH(int, key);
    const ShownState state = shownState(*m_form);
    const QStringList before = QDir::home().entryList(QDir::Files);
    bool opened = false;
    whenDialogOpens([&opened](QDialog &dialog) {
        opened = true;
        dialog.reject();
    });
    ReportSpy spy;
    QTest::keyClick(m_form.get(), Qt::Key(key), Qt::ControlModifier);
    QVERIFY(opened);
    QVERIFY(spy.reports().isEmpty());
    QVERIFY(shownState(*m_form) == state);
    QCOMPARE(QDir::home().entryList(QDir::Files), before);
}

// From the window's key to the report: the whole way a user goes.
void TestPictureExport::saveIntoProcIsOneReport()
{
    answerSaveDialog(QStringLiteral("/proc/talvin.png"), QStringLiteral("Image PNG (*.png)"));
    ReportSpy spy;
    QTest::keyClick(m_form->alphatxt, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(spy.texts(), QStringList{QStringLiteral("Impossible d'enregistrer le fichier '/proc/talvin.png' : "
                                                     "l'écriture dans le dossier '/proc' est refusée.")});
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/talvin.png")));
}

// Nothing is recomputed: a value no computation would leave in the state
// survives every way out.
void TestPictureExport::exportChangesNothing()
{
    m_form->calculation.xinc = -12345;
    const ShownState state = shownState(*m_form);
    const QStringList pictures{QStringLiteral("reflection"), QStringLiteral("transmission"), QStringLiteral("chart")};
    for (const QString &which : pictures) {
        const PagePicture shown = picture(which);
        for (const char *extension : {"png", "svg", "pdf"})
            savePicture(shown, m_folder->filePath(which + QLatin1Char('.') + QLatin1String(extension)));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_folder->filePath(which + QStringLiteral("-printed.pdf")));
        printPicture(shown, printer);
        m_form->oncopypicture(which == QLatin1String("chart") ? static_cast<QObject *>(m_form->Chart1)
                                                               : m_form->pic);
    }
    savePicture(picture(QStringLiteral("chart")), m_folder->filePath(QStringLiteral("points.csv")));
    QCoreApplication::processEvents();
    QVERIFY(shownState(*m_form) == state);
    QCOMPARE(m_form->calculation.xinc, -12345);
}

void TestPictureExport::contextMenus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QSize>("copied");
    QTest::addColumn<bool>("working");
    QTest::newRow("reflection drawing") << QStringLiteral("pic") << QSize(1200, 832) << true;
    QTest::newRow("transmission drawing") << QStringLiteral("pic2") << QSize(1200, 864) << true;
    QTest::newRow("chart") << QStringLiteral("Chart1") << QSize(1504, 856) << false;
}

// A right click offers the three entries, and a drawing also the copy of its
// working; the first copies that control's picture, whichever page is shown.
void TestPictureExport::contextMenus()
{
    QFETCH(QString, control);
    QFETCH(QSize, copied);
    QFETCH(bool, working);
    QWidget *target = m_form->findChild<QWidget *>(control);
    QVERIFY(target);
    QStringList entries;
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, &entries]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll->deleteLater();
        poll->stop();
        for (const QAction *action : menu->actions())
            entries << action->text();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().front()).center());
    });
    poll->start(10);
    ReportSpy spy;
    // A right click reaches a scrolled view through its viewport.
    auto *view = qobject_cast<QAbstractScrollArea *>(target);
    QWidget *clicked = view ? view->viewport() : target;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), clicked->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(clicked, &event);
    QStringList offered({QStringLiteral("Copier l'image"), QStringLiteral("Enregistrer sous…"),
                         QStringLiteral("Imprimer…")});
    if (working)
        offered << QStringLiteral("Copier le calcul");
    QCOMPARE(entries, offered);
    QVERIFY(spy.reports().isEmpty());
    QCOMPARE(QImage::fromData(clipboardData(QStringLiteral("image/png")), "PNG").size(), copied);
}

void TestPictureExport::logoHasNoMenu()
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_form->Image1->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(m_form->Image1, &event);
    QVERIFY(!event.isAccepted());
    QVERIFY(!QApplication::activePopupWidget());
}

void TestPictureExport::copyOffersPngAndSvg()
{
    m_form->oncopypicture(m_form->pic);
    const QImage png = QImage::fromData(clipboardData(QStringLiteral("image/png")), "PNG");
    QCOMPARE(png.size(), QSize(1200, 832));
    QCOMPARE(png, QImage::fromData(picturePng(picture(QStringLiteral("reflection"))), "PNG"));
    const checks::SvgContents svg = checks::readSvg(clipboardData(QStringLiteral("image/svg+xml")));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    QVERIFY(svg.texts.contains(m_form->etikincident->caption()));
}

void TestPictureExport::windowKeysTakeTheShownPage_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("page");
    QTest::addColumn<QSize>("copied");
    for (const char *field : {"alphatxt", "lambb", "lambv", "lambr", "ntxt"})
        QTest::newRow(field) << QString::fromLatin1(field) << 0 << QSize(1200, 832);
    for (const char *field : {"alpha2txt", "lambb2", "lambv2", "lambr2", "n2txt"})
        QTest::newRow(field) << QString::fromLatin1(field) << 2 << QSize(1200, 864);
    QTest::newRow("chart") << QStringLiteral("Chart1") << 1 << QSize(1504, 856);
}

// Wherever the focus is, Ctrl+Shift+C copies the shown page's picture and
// none of the keys types into a field.
void TestPictureExport::windowKeysTakeTheShownPage()
{
    QFETCH(QString, focus);
    QFETCH(int, page);
    QFETCH(QSize, copied);
    m_form->PageControl1->setActivePage(m_form->findChildren<TTabSheet *>().at(page));
    QWidget *focused = m_form->findChild<QWidget *>(focus);
    QVERIFY(focused);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    const ShownState state = shownState(*m_form);
    const auto *field = qobject_cast<TEdit *>(focused);
    const QString text = field ? field->text() : QString();

    ReportSpy spy;
    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QImage::fromData(clipboardData(QStringLiteral("image/png")), "PNG").size(), copied);
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_P}) {
        bool opened = false;
        whenDialogOpens([&opened](QDialog &dialog) {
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

TALVIN_GUI_TEST_MAIN(TestPictureExport)

#include "tst_pictureexport.moc"
