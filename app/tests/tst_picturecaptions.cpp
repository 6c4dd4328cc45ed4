// SPDX-License-Identifier: GPL-3.0-or-later
// The caption under the window's pictures and in their files' metadata, in
// the language the run was started in, and the pictures without it.
#include "buildform.h"

#include "app/appsettings.h"
#include "app/languages.h"
#include "app/windowzoom.h"
#include "chart/chartpicture.h"
#include "diagrams/diagrampicture.h"
#include "pictures/pagepicture.h"
#include "pictures/picturefile.h"

#include "tests/support/dialoganswers.h"
#include "tests/support/guitestmain.h"
#include "tests/support/pdfcontents.h"
#include "tests/support/pixels.h"
#include "tests/support/svgcontents.h"

#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tshape.h"
#include "widgets/tspinedit.h"
#include "widgets/zoom.h"

#include <QAction>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

bool inEnglish()
{
    return qEnvironmentVariable("LANG").startsWith(QLatin1String("en"));
}

// What each page's caption says at α = 30 on the reflection tab and 40 on
// the transmission tab, the other fields at their start.
QString expectedCaption(const QString &page)
{
    const QString grating = inEnglish()
                                ? QStringLiteral("1200 lines/mm · order 1 · λ = 450, 550, 700 nm · Deviation")
                                : QStringLiteral("1200 traits/mm · ordre 1 · λ = 450, 550, 700 nm · Déviation");
    if (page == QLatin1String("reflection"))
        return (inEnglish() ? QStringLiteral("Reflection · α = 30° · ") : QStringLiteral("Réflexion · α = 30° · ")) + grating;
    if (page == QLatin1String("transmission"))
        return QStringLiteral("Transmission · α = 40° · ") + grating;
    return (inEnglish() ? QStringLiteral("Chart · α from 0 to 90°, marker at 30° · ")
                        : QStringLiteral("Graphique · α de 0 à 90°, repère à 30° · "))
           + grating;
}

QImage png(const QByteArray &bytes)
{
    return QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32);
}

QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The caption is the last text drawn, in as many runs as the generator
// makes of its lines and scripts: read back without its spaces, which the
// runs split at.
bool endsWithCaption(const QStringList &texts, const QString &caption)
{
    const auto unspaced = [](QString text) { return text.remove(QLatin1Char(' ')); };
    return unspaced(texts.join(QString())).endsWith(unspaced(caption));
}
}

class TestPictureCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installTranslations(*QCoreApplication::instance()); }
    void init();
    void cleanup();
    void captionUnderTheDrawing_data();
    void captionUnderTheDrawing();
    void captionKeepsItsSizeAtAnyZoom();
    void filesSayWhatTheyShow_data();
    void filesSayWhatTheyShow();
    void printedPictureCarriesTheCaption();
    void pointsNameTheirParameters();
    void captionOffGivesTheBarePictures_data();
    void captionOffGivesTheBarePictures();
    void choiceIsRemembered();

private:
    QObject *control(const QString &page) const;
    // The page's picture as the window's tests have always taken it: no
    // caption, the window's file name.
    pictures::PagePicture barePicture(const QString &page) const;
    QString saved(const QString &page, const QString &extension);

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TForm1> m_form;
};

void TestPictureCaptions::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_form = buildFormWithChart();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->alphatxt->setText(QStringLiteral("30"));
    m_form->alpha2txt->setText(QStringLiteral("40"));
    QCoreApplication::processEvents();
}

void TestPictureCaptions::cleanup()
{
    m_form.reset();
}

QObject *TestPictureCaptions::control(const QString &page) const
{
    if (page == QLatin1String("reflection"))
        return m_form->pic;
    if (page == QLatin1String("transmission"))
        return m_form->pic2;
    return m_form->Chart1;
}

pictures::PagePicture TestPictureCaptions::barePicture(const QString &page) const
{
    TForm1 &form = *m_form;
    if (page == QLatin1String("reflection"))
        return diagrams::diagramPicture(*form.pic, *form.talvin, TForm1::tr(form.reflectionTab().row.pictureName));
    if (page == QLatin1String("transmission"))
        return diagrams::diagramPicture(*form.pic2, *form.Shape2, TForm1::tr(form.transmissionTab().row.pictureName));
    return chart::chartPicture(*form.Chart1, {form.Series3, form.Series2, form.Series1}, TForm1::tr(form.chartTab().pictureName));
}

// Saved through the window's dialog, as a user saves it.
QString TestPictureCaptions::saved(const QString &page, const QString &extension)
{
    const QString file = m_folder->filePath(page + QLatin1Char('.') + extension);
    checks::answerSaveDialog(file, pictures::filterOf(barePicture(page), extension));
    if (extension == QLatin1String("csv"))
        m_form->onexportpoints(nullptr);
    else
        m_form->onsavepicture(control(page));
    return file;
}

void TestPictureCaptions::captionUnderTheDrawing_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("reflection") << QStringLiteral("reflection");
    QTest::newRow("transmission") << QStringLiteral("transmission");
    QTest::newRow("chart") << QStringLiteral("chart");
}

// The copied image is the bare drawing, pixel for pixel, over a strip that
// holds the caption's ink; its text says the same.
void TestPictureCaptions::captionUnderTheDrawing()
{
    QFETCH(QString, page);
    m_form->oncopypicture(control(page));
    const QByteArray bytes = checks::clipboardData(QStringLiteral("image/png"));
    const QImage captioned = QImage::fromData(bytes, "PNG");
    QCOMPARE(captioned.text(QStringLiteral("Description")), expectedCaption(page));
    const QImage bare = png(pictures::picturePng(barePicture(page)));
    QCOMPARE(captioned.width(), bare.width());
    QVERIFY2(captioned.height() > bare.height() + 20, qPrintable(QString::number(captioned.height())));
    const QImage pixels = captioned.convertToFormat(QImage::Format_RGB32);
    QVERIFY(pixels.copy(0, 0, bare.width(), bare.height()) == bare);
    int ink = 0;
    for (int y = bare.height(); y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            ink += qGray(pixels.pixel(x, y)) < 96 ? 1 : 0;
    }
    QVERIFY2(ink > 200, qPrintable(QString::number(ink)));
}

// The caption is drawn at 100 % as the drawing is, whatever the window's
// zoom.
void TestPictureCaptions::captionKeepsItsSizeAtAnyZoom()
{
    m_form->oncopypicture(m_form->pic);
    const QByteArray actualSize = checks::clipboardData(QStringLiteral("image/png"));
    // Out, which any screen leaves room for.
    m_form->Zoom->zoomOut();
    m_form->Zoom->zoomOut();
    QCoreApplication::processEvents();
    QVERIFY(widgets::zoom::factorOf(m_form.get()) < 0.9);
    m_form->oncopypicture(m_form->pic);
    QCOMPARE(png(checks::clipboardData(QStringLiteral("image/png"))), png(actualSize));
}

void TestPictureCaptions::filesSayWhatTheyShow_data()
{
    captionUnderTheDrawing_data();
}

// The SVG draws the caption as text and names it as its title and
// description; the PDF holds it as text, as its title and as the
// description its metadata gives.
void TestPictureCaptions::filesSayWhatTheyShow()
{
    QFETCH(QString, page);
    const QString caption = expectedCaption(page);
    const QByteArray svg = fileBytes(saved(page, QStringLiteral("svg")));
    const checks::SvgContents drawn = checks::readSvg(svg);
    QVERIFY2(drawn.error.isEmpty(), qPrintable(drawn.error));
    QVERIFY2(endsWithCaption(drawn.texts, caption), qPrintable(drawn.texts.join(QLatin1Char('|'))));
    QVERIFY(svg.contains("<title>" + caption.toUtf8() + "</title>"));
    QVERIFY(svg.contains("<desc>" + caption.toUtf8() + "</desc>"));

    const checks::PdfContents pdf = checks::readPdf(saved(page, QStringLiteral("pdf")));
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QVERIFY2(pdf.text.contains(caption), qPrintable(pdf.text));
    QVERIFY2(pdf.info.contains(QStringLiteral("Title:           ") + caption), qPrintable(pdf.info));
    QVERIFY2(pdf.metadata.contains(QStringLiteral("<dc:description>")), qPrintable(pdf.metadata));
    QVERIFY2(pdf.metadata.count(caption) == 2, qPrintable(pdf.metadata));
}

// Printed through the picture's SVG, fitted to the page caption and all:
// the page's ink is the captioned picture's, its lowest the caption's.
void TestPictureCaptions::printedPictureCarriesTheCaption()
{
    pictures::PagePicture picture = barePicture(QStringLiteral("transmission"));
    picture.caption = pictureCaption(m_form->captionParameters(CaptionParameters::Page::Transmission));
    QCOMPARE(picture.caption, expectedCaption(QStringLiteral("transmission")));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_folder->filePath(QStringLiteral("printed.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    pictures::printPicture(picture, printer);

    constexpr int dotsPerInch = 60;
    const QImage page = checks::pdfPage(printer.outputFileName(), dotsPerInch);
    QVERIFY(!page.isNull());
    const QRectF printable(printer.pageLayout().paintRect(QPageLayout::Inch).topLeft() * dotsPerInch,
                           printer.pageLayout().paintRect(QPageLayout::Inch).size() * dotsPerInch);
    const QSizeF size(pictures::pictureSize(picture));
    const double scale = std::min(printable.width() / size.width(), printable.height() / size.height());
    const QPointF origin = printable.center() - QPointF(size.width(), size.height()) * scale / 2;
    const QImage image = pictures::pictureImage(picture);
    const QRect drawn = checks::inkedArea(image);
    QVERIFY(drawn.bottom() >= barePicture(QStringLiteral("transmission")).area.height() * pictures::imageScale);
    const QRect inked = checks::inkedArea(page);
    const double expectedTop = origin.y() + drawn.top() * scale / pictures::imageScale;
    const double expectedBottom = origin.y() + (drawn.bottom() + 1) * scale / pictures::imageScale;
    QVERIFY2(std::abs(inked.top() - expectedTop) <= 3 && std::abs(inked.bottom() + 1 - expectedBottom) <= 3,
             qPrintable(QStringLiteral("inked from %1 to %2, %3 to %4 expected")
                            .arg(inked.top()).arg(inked.bottom() + 1).arg(expectedTop).arg(expectedBottom)));
}

// A comment line names what the points were swept for, then the table is
// what it has always been.
void TestPictureCaptions::pointsNameTheirParameters()
{
    const QString file = saved(QStringLiteral("chart"), QStringLiteral("csv"));
    const QByteArray table = fileBytes(file);
    const QByteArray parameters = inEnglish() ? "# λ = 450, 550, 700 nm · 1200 lines/mm · order 1 · Deviation\n"
                                              : "# λ = 450, 550, 700 nm · 1200 traits/mm · ordre 1 · Déviation\n";
    QCOMPARE(table, parameters + barePicture(QStringLiteral("chart")).table());

    // The lamp chosen on either tab is the chart's light, its lines written
    // with the user's separator.
    m_form->transmissionTab().source->setCurrentIndex(2);
    const QString separator = widgets::TApplication::instance().decimalSeparator();
    const QString lamp = (inEnglish() ? QStringLiteral("# Mercury lamp (6 lines from 404@66 to 579@07 nm) · 1200 "
                                                       "lines/mm · order 1 · Deviation\n")
                                      : QStringLiteral("# Lampe à mercure (6 raies de 404@66 à 579@07 nm) · 1200 "
                                                       "traits/mm · ordre 1 · Déviation\n"))
                             .replace(u'@', separator);
    QVERIFY(QFile::remove(file));
    const QByteArray lit = fileBytes(saved(QStringLiteral("chart"), QStringLiteral("csv")));
    QCOMPARE(lit.left(lit.indexOf('\n') + 1), lamp.toUtf8());
}

void TestPictureCaptions::captionOffGivesTheBarePictures_data()
{
    captionUnderTheDrawing_data();
}

// Turned off, every way out gives the bytes it gave before pictures had a
// caption: the drawing alone, its file's name as its title.
void TestPictureCaptions::captionOffGivesTheBarePictures()
{
    QFETCH(QString, page);
    showPictureCaptions(*m_form, false);
    const pictures::PagePicture bare = barePicture(page);
    m_form->oncopypicture(control(page));
    QCOMPARE(checks::clipboardData(QStringLiteral("image/png")), pictures::picturePng(bare));
    QCOMPARE(checks::clipboardData(QStringLiteral("image/svg+xml")), pictures::pictureSvg(bare));
    QCOMPARE(fileBytes(saved(page, QStringLiteral("png"))), pictures::picturePng(bare));
    QCOMPARE(fileBytes(saved(page, QStringLiteral("svg"))), pictures::pictureSvg(bare));
    const checks::PdfContents pdf = checks::readPdf(saved(page, QStringLiteral("pdf")));
    QVERIFY2(pdf.info.contains(QStringLiteral("Title:           ") + bare.name), qPrintable(pdf.info));
    QVERIFY2(!pdf.text.contains(QStringLiteral("λ =")), qPrintable(pdf.text));
    QVERIFY2(!pdf.metadata.contains(QStringLiteral("dc:description")), qPrintable(pdf.metadata));
    if (bare.table)
        QCOMPARE(fileBytes(saved(page, QStringLiteral("csv"))), bare.table());
}

// The View menu's choice outlives the window, and is written only when
// changed.
void TestPictureCaptions::choiceIsRemembered()
{
    auto *entry = m_form->findChild<QAction *>(QStringLiteral("pictureCaptionAction"));
    QVERIFY(entry);
    QVERIFY(entry->isCheckable());
    QVERIFY(entry->isChecked());
    QVERIFY(rememberedPictureCaption());
    QVERIFY(!QFile::exists(m_config->filePath(QStringLiteral("Talvin/Talvin.conf"))));
    entry->trigger();
    QVERIFY(!rememberedPictureCaption());

    m_form = buildFormWithChart();
    entry = m_form->findChild<QAction *>(QStringLiteral("pictureCaptionAction"));
    QVERIFY(!entry->isChecked());
    m_form->oncopypicture(m_form->pic);
    QVERIFY(QImage::fromData(checks::clipboardData(QStringLiteral("image/png")), "PNG").text().isEmpty());
    entry->trigger();
    QVERIFY(rememberedPictureCaption());
}

TALVIN_GUI_TEST_MAIN(TestPictureCaptions)
#include "tst_picturecaptions.moc"
