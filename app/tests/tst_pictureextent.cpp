// SPDX-License-Identifier: GPL-3.0-or-later
// What a diagram's picture holds: the drawing as far as its area shows it,
// the bar and every label with a text, whole, the parameter box left out,
// with a margin all round; the same at any zoom; fonts another machine
// finds; the save dialog opening where the last picture went.
#include "buildform.h"

#include "app/appsettings.h"
#include "app/windowzoom.h"

#include "tests/support/dialoganswers.h"
#include "tests/support/guitestmain.h"
#include "tests/support/pdfcontents.h"
#include "tests/support/pixels.h"
#include "tests/support/svgcontents.h"
#include "tests/support/widgetpictures.h"

#include "chart/chartpicture.h"
#include "diagrams/diagrampicture.h"
#include "pictures/pagepicture.h"
#include "pictures/picturefile.h"
#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tspinedit.h"
#include "widgets/tedit.h"
#include "widgets/tgroupbox.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tshape.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValueAxis>
#include <QProcess>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

using namespace widgets;

namespace {

const QString labelFamilies = QStringLiteral("Liberation Sans, Arial, Helvetica, sans-serif");

// The labels on the page, outside the parameter box, that show a text.
QList<TLabel *> textLabels(QWidget &page)
{
    QList<TLabel *> labels;
    for (TLabel *label : page.findChildren<TLabel *>(Qt::FindDirectChildrenOnly)) {
        if (!label->isHidden() && !label->caption().isEmpty())
            labels << label;
    }
    return labels;
}

// The logical pixels a picture drawn at twice the resolution inks.
QRect inkedLogical(const QImage &twice)
{
    const QRect ink = checks::inkedArea(twice);
    return ink.isNull() ? ink : QRect(QPoint(ink.left() / 2, ink.top() / 2), QPoint(ink.right() / 2, ink.bottom() / 2));
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The font family in effect on each text of an SVG document, set on the
// text or on a group around it.
QStringList textFamilies(const QByteArray &svg)
{
    QStringList families;
    QStringList inEffect{QString()};
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView own = reader.attributes().value(QStringLiteral("font-family"));
            inEffect << (own.isNull() ? inEffect.back() : own.toString());
            if (reader.name() == QLatin1String("text"))
                families << inEffect.back();
        } else if (reader.isEndElement()) {
            inEffect.removeLast();
        }
    }
    return families;
}

// pdffonts' rows: each font's name and whether it is embedded.
QList<std::pair<QString, bool>> pdfFonts(const QString &fileName)
{
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {fileName});
    fonts.waitForFinished();
    QList<std::pair<QString, bool>> rows;
    const QStringList lines = QString::fromUtf8(fonts.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        // name type [encoding words] emb sub uni object ID
        if (columns.size() >= 7)
            rows.append({columns.front(), columns[columns.size() - 5] == QLatin1String("yes")});
    }
    return rows;
}

}

class TestPictureExtent : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void labelsWholeWithinTheMargin_data();
    void labelsWholeWithinTheMargin();
    void pdfTakesTheExtent_data();
    void pdfTakesTheExtent();
    void zoomedPictureEqualsActualSize_data();
    void zoomedPictureEqualsActualSize();
    void fontsNameTheDrawnFamily_data();
    void fontsNameTheDrawnFamily();
    void saveDialogRemembersFolderAndType();
    void saveDialogOpensAtTheRememberedPlace_data();
    void saveDialogOpensAtTheRememberedPlace();
    void pointsExportSharesThePlace();

private:
    const RayPage &tab(const QString &which) const;
    QWidget *pictureControl(const QString &which) const;
    pictures::PagePicture diagramOf(const QString &which) const;
    pictures::PagePicture pictureOf(const QString &which) const;
    void typeAngle(const QString &which, const QString &angle);

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<TForm1> m_form;
};

void TestPictureExtent::initTestCase()
{
    // Nothing this test saves reaches the user's own settings.
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

void TestPictureExtent::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_form = buildForm();
    // The extents here are the drawings' own, without their caption.
    showPictureCaptions(*m_form, false);
    m_form->ensurePageMade(m_form->TabSheet2);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCoreApplication::processEvents();
}

void TestPictureExtent::cleanup()
{
    m_form.reset();
    m_folder.reset();
    QGuiApplication::clipboard()->clear();
}

const RayPage &TestPictureExtent::tab(const QString &which) const
{
    return which == QLatin1String("reflection") ? m_form->reflectionTab() : m_form->transmissionTab();
}

QWidget *TestPictureExtent::pictureControl(const QString &which) const
{
    return which == QLatin1String("chart") ? static_cast<QWidget *>(m_form->Chart1) : tab(which).drawing;
}

pictures::PagePicture TestPictureExtent::diagramOf(const QString &which) const
{
    return diagrams::diagramPicture(*tab(which).drawing, *tab(which).gratingBar, which);
}

pictures::PagePicture TestPictureExtent::pictureOf(const QString &which) const
{
    if (which != QLatin1String("chart"))
        return diagramOf(which);
    const TForm1 &form = *m_form;
    return chart::chartPicture(*form.Chart1, {form.Series3, form.Series2, form.Series1}, which);
}

void TestPictureExtent::typeAngle(const QString &which, const QString &angle)
{
    TEdit *field = tab(which).incidence;
    field->selectAll();
    QTest::keyClicks(field, angle);
    QCOMPARE(field->text(), angle);
}

void TestPictureExtent::labelsWholeWithinTheMargin_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("angle");
    for (const char *which : {"reflection", "transmission"}) {
        for (const char *angle : {"0", "30", "70", "90"})
            QTest::addRow("%s at %s°", which, angle) << QString::fromLatin1(which) << QString::fromLatin1(angle);
    }
}

// The copied picture is the diagram's: every label with a text lies in it
// whole, as it looks alone, at least the margin from the edges, and what is
// inked with the labels' boxes comes to the margin on every side.
void TestPictureExtent::labelsWholeWithinTheMargin()
{
    QFETCH(QString, which);
    QFETCH(QString, angle);
    typeAngle(which, angle);
    const pictures::PagePicture shown = diagramOf(which);
    m_form->oncopypicture(tab(which).drawing);
    const QImage png = QImage::fromData(checks::clipboardData(QStringLiteral("image/png")), "PNG").convertToFormat(QImage::Format_RGB32);
    QCOMPARE(png.size(), shown.area.size() * pictures::imageScale);
    QImage rendered = pictures::pictureImage(shown).convertToFormat(QImage::Format_RGB32);
    rendered.setDevicePixelRatio(1);
    QCOMPARE(png, rendered);

    const int margin = diagrams::pictureMargin;
    const QRect inner = QRect(QPoint(0, 0), shown.area.size()).marginsRemoved(QMargins(margin, margin, margin, margin));
    QRect reached = inkedLogical(png);
    const checks::SvgContents svg = checks::readSvg(checks::clipboardData(QStringLiteral("image/svg+xml")));
    QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
    const QList<TLabel *> labels = textLabels(*tab(which).page);
    QVERIFY(labels.size() >= 4);
    for (TLabel *label : labels) {
        const QRect box = label->geometry().translated(-shown.area.topLeft());
        QVERIFY2(inner.contains(box), qPrintable(label->objectName() + rectText(box) + rectText(inner)));
        reached |= box;
        // The box holds the text, and the picture shows the box as the
        // label alone paints it.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->caption()) <= box.width(),
                 qPrintable(label->objectName()));
        const QImage alone = checks::renderedAtTwice(*label).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(png.copy(QRect(box.topLeft() * 2, box.size() * 2)) == alone, qPrintable(label->objectName()));
        QVERIFY2(svg.texts.contains(label->caption()), qPrintable(label->objectName() + svg.texts.join(QLatin1Char('|'))));
    }
    // Antialiased lines may ink a half pixel beyond their ends.
    const auto off = [](int a, int b) { return std::abs(a - b) > 1; };
    QVERIFY2(!off(reached.left(), inner.left()) && !off(reached.top(), inner.top())
                 && !off(reached.right(), inner.right()) && !off(reached.bottom(), inner.bottom()),
             qPrintable(QStringLiteral("reached %1, inside the margin %2").arg(rectText(reached), rectText(inner))));
    // The parameter box stays out, though a label under it comes in.
    const TGroupBox *box = which == QLatin1String("reflection") ? m_form->GroupBox1 : m_form->GroupBox2;
    QVERIFY(!svg.texts.contains(box->title()));
    QVERIFY(!svg.texts.contains(m_form->comcalc->text()));
}

void TestPictureExtent::pdfTakesTheExtent_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("angle");
    QTest::newRow("reflection at 0°, the red label under the box") << QStringLiteral("reflection") << QStringLiteral("0");
    QTest::newRow("reflection at 70°") << QStringLiteral("reflection") << QStringLiteral("70");
    QTest::newRow("transmission at 90°") << QStringLiteral("transmission") << QStringLiteral("90");
}

void TestPictureExtent::pdfTakesTheExtent()
{
    QFETCH(QString, which);
    QFETCH(QString, angle);
    typeAngle(which, angle);
    const pictures::PagePicture shown = diagramOf(which);
    const QString file = m_folder->filePath(QStringLiteral("picture.pdf"));
    pictures::savePicture(shown, file);
    const checks::PdfContents pdf = checks::readPdf(file);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    // A PDF page measures whole points.
    const QSize points = (QSizeF(shown.area.size()) * 0.75).toSize();
    const QString size = QStringLiteral("Page size:       %1 x %2 pts").arg(points.width()).arg(points.height());
    QVERIFY2(pdf.info.contains(size), qPrintable(size + QLatin1Char('\n') + pdf.info));
    for (const TLabel *label : textLabels(*tab(which).page))
        QVERIFY2(pdf.text.contains(checks::spacesFolded(label->caption())), qPrintable(label->objectName() + pdf.text));
}

void TestPictureExtent::zoomedPictureEqualsActualSize_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("order");
    QTest::newRow("reflection at 200 %") << QStringLiteral("reflection") << 200 << 1;
    QTest::newRow("transmission at 200 %") << QStringLiteral("transmission") << 200 << 1;
    QTest::newRow("chart at 200 %") << QStringLiteral("chart") << 200 << 1;
    QTest::newRow("reflection at 67 %") << QStringLiteral("reflection") << 67 << 1;
    QTest::newRow("chart at 150 %") << QStringLiteral("chart") << 150 << 1;
    QTest::newRow("chart with its notes, order 2, at 200 %") << QStringLiteral("chart") << 200 << 2;
}

// Zoomed, the angle typed changes the labels' texts and sizes; the picture
// is still the one taken at 100 %, and the zoomed page is left as it was.
void TestPictureExtent::zoomedPictureEqualsActualSize()
{
    QFETCH(QString, which);
    QFETCH(int, percent);
    QFETCH(int, order);
    const bool isChart = which == QLatin1String("chart");
    if (order != 1) {
        const QSignalBlocker quiet(m_form->ordre);
        m_form->ordre->setValue(order);
        m_form->graphique();
        QVERIFY(!m_form->Chart1->note().isEmpty());
    }
    m_form->PageControl1->setActivePage(isChart ? m_form->TabSheet2 : tab(which).page);
    m_form->Zoom->setPercent(percent);
    QCoreApplication::processEvents();
    if (!isChart)
        typeAngle(which, QStringLiteral("70"));
    QWidget *page = pictureControl(which)->parentWidget();
    const QImage zoomedPage = page->grab().toImage();
    m_form->oncopypicture(pictureControl(which));
    const QByteArray zoomedPng = checks::clipboardData(QStringLiteral("image/png"));
    const QByteArray zoomedSvg = checks::clipboardData(QStringLiteral("image/svg+xml"));
    QCoreApplication::processEvents();
    QCOMPARE(page->grab().toImage(), zoomedPage);

    m_form->Zoom->setPercent(100);
    QCoreApplication::processEvents();
    m_form->oncopypicture(pictureControl(which));
    const QImage actual = QImage::fromData(checks::clipboardData(QStringLiteral("image/png")), "PNG");
    QCOMPARE(QImage::fromData(zoomedPng, "PNG"), actual);
    QCOMPARE(zoomedSvg, checks::clipboardData(QStringLiteral("image/svg+xml")));
}

void TestPictureExtent::fontsNameTheDrawnFamily_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("reflection") << QStringLiteral("reflection");
    QTest::newRow("transmission") << QStringLiteral("transmission");
    QTest::newRow("chart") << QStringLiteral("chart");
}

// The layout asks for "MS Sans Serif" and "Arial", which the program draws
// in Liberation Sans; the chart's own fonts are drawn in the system's sans
// serif. The pictures name the family drawn, then the usual ones another
// machine may have instead. The PDF embeds what it draws.
void TestPictureExtent::fontsNameTheDrawnFamily()
{
    QFETCH(QString, which);
    QStringList drawn{QFontInfo(m_form->font()).family()};
    if (which == QLatin1String("chart")) {
        const TChart &chart = *m_form->Chart1;
        for (const QFont &font : {chart.chart()->titleFont(), chart.bottomAxis()->labelsFont(),
                                  chart.bottomAxis()->titleFont(), chart.leftAxis()->labelsFont()})
            drawn << QFontInfo(font).family();
    }
    QStringList expected;
    for (const QString &family : drawn)
        expected << family + QStringLiteral(", Arial, Helvetica, sans-serif");
    QCOMPARE(expected.front(), labelFamilies);

    m_form->oncopypicture(pictureControl(which));
    const QByteArray svg = checks::clipboardData(QStringLiteral("image/svg+xml"));
    const QStringList families = textFamilies(svg);
    QVERIFY(!families.isEmpty());
    for (const QString &named : families)
        QVERIFY2(expected.contains(named), qPrintable(named));
    if (which != QLatin1String("chart"))
        QCOMPARE(families.count(labelFamilies), families.size());
    // Nothing names a family the page asked for and no machine need have.
    QVERIFY(!svg.contains("MS Sans Serif"));

    const QString file = m_folder->filePath(QStringLiteral("fonts.pdf"));
    pictures::savePicture(pictureOf(which), file);
    const QList<std::pair<QString, bool>> fonts = pdfFonts(file);
    QVERIFY(!fonts.isEmpty());
    for (const auto &font : fonts) {
        // Named, not bound, so that the lambda can take it: Clang 14 does
        // not capture structured bindings.
        const QString &name = font.first;
        const bool embedded = font.second;
        QVERIFY2(std::any_of(drawn.begin(), drawn.end(),
                             [&name](const QString &family) { return name.contains(QString(family).remove(QLatin1Char(' '))); }),
                 qPrintable(name));
        QVERIFY2(embedded, qPrintable(name));
    }
}

// Saved once, the place is in the settings, read back as a new run reads
// it, and the next dialog opens there with the type chosen.
void TestPictureExtent::saveDialogRemembersFolderAndType()
{
    const QString folder = m_folder->path();
    checks::whenSaveDialogOpens([folder](QFileDialog &dialog) {
        dialog.selectNameFilter(pictures::filterOf(pictures::PagePicture{}, QStringLiteral("svg")));
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(folder + QStringLiteral("/figure"));
        static_cast<QDialog &>(dialog).accept();
    });
    m_form->onsavepicture(m_form->pic);
    QVERIFY(QFileInfo::exists(m_folder->filePath(QStringLiteral("figure.svg"))));
    QVERIFY(QFileInfo(m_config->filePath(QStringLiteral("Talvin/Talvin.conf"))).size() > 0);
    const pictures::SaveDialogPlace remembered = rememberedSavePlace();
    QCOMPARE(remembered.folder, QFileInfo(folder).absoluteFilePath());
    QCOMPARE(remembered.extension, QStringLiteral("svg"));

    QString opened;
    QString filter;
    QString offered;
    checks::whenSaveDialogOpens([&](QFileDialog &dialog) {
        opened = dialog.directory().absolutePath();
        filter = dialog.selectedNameFilter();
        offered = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialog.reject();
    });
    m_form = buildForm();
    m_form->onsavepicture(m_form->pic2);
    QCOMPARE(opened, QFileInfo(folder).absoluteFilePath());
    QCOMPARE(filter, pictures::filterOf(pictures::PagePicture{}, QStringLiteral("svg")));
    QVERIFY2(offered.endsWith(QStringLiteral(".svg")), qPrintable(offered));
}

void TestPictureExtent::saveDialogOpensAtTheRememberedPlace_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("folderKept");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("offered");
    QTest::newRow("nothing remembered: home, PNG") << "reflection" << false << "" << "png";
    QTest::newRow("a PDF into a kept folder") << "transmission" << true << "pdf" << "pdf";
    QTest::newRow("a folder since removed: home") << "reflection" << false << "svg" << "svg";
    QTest::newRow("the chart's table") << "chart" << true << "csv" << "csv";
    QTest::newRow("a table for a diagram, which has none: PNG") << "reflection" << true << "csv" << "png";
    QTest::newRow("a type no longer offered: PNG") << "chart" << true << "bmp" << "png";
}

void TestPictureExtent::saveDialogOpensAtTheRememberedPlace()
{
    QFETCH(QString, which);
    QFETCH(bool, folderKept);
    QFETCH(QString, type);
    QFETCH(QString, offered);
    const QString kept = QFileInfo(m_folder->path()).absoluteFilePath();
    const QString gone = m_folder->filePath(QStringLiteral("gone"));
    if (!type.isEmpty())
        rememberSavePlace({folderKept ? kept : gone, type});
    QString opened;
    QString chosen;
    checks::whenSaveDialogOpens([&](QFileDialog &dialog) {
        opened = dialog.directory().absolutePath();
        chosen = dialog.selectedNameFilter();
        dialog.reject();
    });
    m_form->onsavepicture(pictureControl(which));
    QCOMPARE(opened, folderKept ? kept : QDir::homePath());
    const QString filter = pictures::filterOf(pictureOf(which), offered);
    QVERIFY(filter.contains(QStringLiteral("*.") + offered));
    QCOMPARE(chosen, filter);
}

// The menu's export of the chart's points opens where the last picture
// went, the points' type chosen, and is remembered in its turn.
void TestPictureExtent::pointsExportSharesThePlace()
{
    const QString kept = QFileInfo(m_folder->path()).absoluteFilePath();
    rememberSavePlace({kept, QStringLiteral("svg")});
    QString opened;
    QString chosen;
    QString title;
    checks::whenSaveDialogOpens([&](QFileDialog &dialog) {
        opened = dialog.directory().absolutePath();
        chosen = dialog.selectedNameFilter();
        title = dialog.windowTitle();
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(kept + QStringLiteral("/points"));
        static_cast<QDialog &>(dialog).accept();
    });
    m_form->onexportpoints(nullptr);
    QCOMPARE(opened, kept);
    QCOMPARE(chosen, pictures::filterOf(pictureOf(QStringLiteral("chart")), QStringLiteral("csv")));
    QCOMPARE(title, QStringLiteral("Exporter les points du graphique"));
    QFile saved(m_folder->filePath(QStringLiteral("points.csv")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith("alpha (°);450 nm (°);550 nm (°);700 nm (°)\n"));
    QCOMPARE(rememberedSavePlace().extension, QStringLiteral("csv"));
}

TALVIN_GUI_TEST_MAIN(TestPictureExtent)
#include "tst_pictureextent.moc"
