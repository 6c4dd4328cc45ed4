// SPDX-License-Identifier: GPL-3.0-or-later
// The view's option that draws each ray in its wavelength's colour: the
// rays, labels and curves in the colours of the spectrum's table, the rays
// named by their wavelengths, and with the option off the window exactly as
// it has always looked.
#include "app/tests/buildform.h"
#include "app/tests/defaultlookscenes.h"

#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"
#include "tests/support/reportspy.h"
#include "tests/support/svgcontents.h"
#include "tests/support/widgetpictures.h"

#include "widgets/tchart.h"
#include "widgets/tcheckbox.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tlineseries.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineSeries>
#include <QStandardPaths>

#include <algorithm>
#include <array>

using namespace widgets;

namespace {

using Colours = std::array<QColor, 3>;

const QColor violet450(86, 0, 255);
const QColor green550(0, 171, 0);
const QColor red650(255, 0, 0);
constexpr int labelTolerance = 32;

// Halfway to white, as the other orders are drawn.
QColor lighter(QColor colour)
{
    return QColor(colour.red() + (255 - colour.red()) / 2, colour.green() + (255 - colour.green()) / 2,
                  colour.blue() + (255 - colour.blue()) / 2);
}

QString heardName(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString heardDescription(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Talvin/Talvin.conf");
}

}

Q_DECLARE_METATYPE(Colours)

class TestTrueColours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void offLooksAsItAlwaysHas_data();
    void offLooksAsItAlwaysHas();
    void raysTakeTheirWavelengthsColours_data();
    void raysTakeTheirWavelengthsColours();
    void otherOrdersAreTheirRaysColourLighter();
    void vectorPicturesCarryTheColours();
    void raysAreNamedByTheirWavelength();
    void optionIsOffByDefaultAndRemembered();

private:
    void setWavelengths(const QStringList &wavelengths);
    QAction *option() const { return m_form->findChild<QAction *>(QStringLiteral("trueColoursAction")); }

    std::unique_ptr<TForm1> m_form;
};

void TestTrueColours::init()
{
    QFile::remove(settingsFile());
    m_form = buildFormWithChart();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestTrueColours::cleanup()
{
    m_form.reset();
    QFile::remove(settingsFile());
}

void TestTrueColours::setWavelengths(const QStringList &wavelengths)
{
    const std::array<TEdit *, 3> fields = {m_form->lambb, m_form->lambv, m_form->lambr};
    const std::array<TEdit *, 3> copies = {m_form->lambb2, m_form->lambv2, m_form->lambr2};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i]->setText(wavelengths[qsizetype(i)]);
        copies[i]->setText(wavelengths[qsizetype(i)]);
    }
}

// Against pictures of the window taken before the option existed: fresh,
// and after the option was turned on and off again.
void TestTrueColours::offLooksAsItAlwaysHas_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("toggled");
    for (const QString &scene : defaultLookScenes) {
        QTest::newRow(qPrintable(scene)) << scene << false;
        QTest::newRow(qPrintable(scene + QStringLiteral(", after on and off"))) << scene << true;
    }
}

void TestTrueColours::offLooksAsItAlwaysHas()
{
    QFETCH(QString, scene);
    QFETCH(bool, toggled);
    stageDefaultLook(*m_form, scene);
    if (toggled) {
        option()->trigger();
        option()->trigger();
        QVERIFY(!option()->isChecked());
    }
    // The chart repaints its curves when the event loop next runs.
    QCoreApplication::processEvents();
    // A change of the look on purpose takes new pictures, written with
    // TALVIN_WRITE_DEFAULT_LOOK=<this test's folder of them>.
    const QString rewrite = qEnvironmentVariable("TALVIN_WRITE_DEFAULT_LOOK");
    for (const auto &[name, picture] : defaultLookPictures(*m_form, scene)) {
        if (!rewrite.isEmpty() && !toggled) {
            QVERIFY(picture.save(QStringLiteral("%1/%2.png").arg(rewrite, name)));
            continue;
        }
        const QImage before(QStringLiteral(TALVIN_DEFAULT_LOOK "/%1.png").arg(name));
        QVERIFY2(!before.isNull(), qPrintable(name));
        const QImage now = picture.convertToFormat(before.format());
        QVERIFY2(now == before, qPrintable(name));
    }
}

void TestTrueColours::raysTakeTheirWavelengthsColours_data()
{
    QTest::addColumn<QStringList>("wavelengths");
    QTest::addColumn<Colours>("colours");
    QTest::addColumn<Colours>("tableColours");

    const Colours table = {QColor(0, 0, 255), QColor(0, 128, 0), QColor(255, 0, 0)};
    QTest::newRow("450, 550, 650 in their own fields")
        << QStringList{"450", "550", "650"} << Colours{violet450, green550, red650} << table;
    QTest::newRow("650 in the blue field, 450 in the red")
        << QStringList{"650", "550", "450"} << Colours{red650, green550, violet450} << table;
}

// The diagrams' bitmaps hold the rays alone; the labels and the chart are
// read from the window's picture of them.
void TestTrueColours::raysTakeTheirWavelengthsColours()
{
    QFETCH(QStringList, wavelengths);
    QFETCH(Colours, colours);
    QFETCH(Colours, tableColours);

    setWavelengths(wavelengths);
    option()->trigger();
    QVERIFY(option()->isChecked());
    QCoreApplication::processEvents();

    const std::array<TImage *, 2> drawings = {m_form->pic, m_form->pic2};
    const std::array<TLabel *, 3> labels = {m_form->etikbleu, m_form->etikvert, m_form->etikrouge};
    const QImage chart = m_form->Chart1->grab().toImage();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (TImage *drawing : drawings) {
            const QImage rays = drawing->canvas().bitmap();
            QVERIFY2(checks::countNear(rays, colours[i]) >= 100, qPrintable(colours[i].name()));
        }
        const QImage label = labels[i]->grab().toImage();
        // The text is smoothed: its darkest pixels are near its colour.
        QVERIFY2(checks::countNear(label, colours[i], labelTolerance) >= 3, qPrintable(labels[i]->objectName()));
        QCOMPARE(m_form->chartTab().series[i]->shown()->pen().color(), colours[i]);
        QVERIFY2(checks::countNear(chart, colours[i], 8) >= 100, qPrintable(colours[i].name()));
        // The row's own colour is gone, unless another ray has it.
        if (std::find(colours.begin(), colours.end(), tableColours[i]) == colours.end()) {
            QCOMPARE(checks::countNear(drawings[0]->canvas().bitmap(), tableColours[i]), 0);
            QCOMPARE(checks::countNear(label, tableColours[i], labelTolerance), 0);
        }
    }
}

void TestTrueColours::otherOrdersAreTheirRaysColourLighter()
{
    setWavelengths({"450", "550", "650"});
    m_form->alphatxt->setText(QStringLiteral("30"));
    m_form->tousordres->assignChecked(true);
    option()->trigger();
    const QImage rays = m_form->pic->canvas().bitmap();
    // At 1200 traits/mm and 30°, 450 and 550 nm leave in order 2 too, 650 nm
    // only in order 1.
    QVERIFY(checks::countNear(rays, lighter(violet450)) >= 100);
    QVERIFY(checks::countNear(rays, lighter(green550)) >= 100);
    QCOMPARE(checks::countNear(rays, lighter(QColor(0, 0, 255))), 0);
    QCOMPARE(checks::countNear(rays, lighter(QColor(0, 128, 0))), 0);
}

// A vector picture draws the rays from the drawing list, not the bitmap.
void TestTrueColours::vectorPicturesCarryTheColours()
{
    setWavelengths({"450", "550", "650"});
    option()->trigger();
    for (TImage *drawing : {m_form->pic, m_form->pic2}) {
        const checks::SvgContents svg = checks::readSvg(checks::renderedAsSvg(*drawing));
        QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
        QCOMPARE(svg.strokes, (QStringList{QStringLiteral("#000000"), QStringLiteral("#5600ff"),
                                           QStringLiteral("#00ab00"), QStringLiteral("#ff0000")}));
    }
}

void TestTrueColours::raysAreNamedByTheirWavelength()
{
    setWavelengths({"650", "550", "2000"});
    ReportSpy reports;
    m_form->alphatxt->setText(QStringLiteral("30"));
    reports.clear();
    TApplication::instance().runReported([this]() { option()->trigger(); });
    // Each page's diagram once, the chart with none: 2000 nm has no ray.
    QCOMPARE(reports.texts().size(), 1);
    QVERIFY2(reports.texts().front().contains(QStringLiteral("Rayon de 2000 nm, ordre 1 : sin β = ")),
             qPrintable(reports.texts().front()));
    QVERIFY(!reports.texts().front().contains(QStringLiteral("rouge")));

    QCOMPARE(heardName(m_form->etikbleu), QStringLiteral("Rayon de 650 nm : ") + m_form->etikbleu->caption());
    QCOMPARE(heardName(m_form->etikrouge), QStringLiteral("Rayon de 2000 nm : "));
    const QString described = heardDescription(m_form->pic);
    QVERIFY2(described.startsWith(QStringLiteral("Rayon incident à 30°. Rayon de 650 nm : déviation ")
                                  + m_form->etikbleu->caption() + QStringLiteral(". Rayon de 550 nm : déviation ")),
             qPrintable(described));
    QVERIFY2(described.contains(QStringLiteral("Rayon de 2000 nm : pas de rayon diffracté")), qPrintable(described));
    QVERIFY2(described.contains(QStringLiteral(". Rayon, λ = 650 nm, N = 1200 traits/mm, ordre 1 : sin β = ")),
             qPrintable(described));
    const QString chart = heardDescription(m_form->Chart1);
    QVERIFY2(chart.contains(QStringLiteral(". Rayon de 650 nm : ")), qPrintable(chart));
    for (const QString &colour : {QStringLiteral("Bleu"), QStringLiteral("Vert"), QStringLiteral("Rouge")}) {
        QVERIFY2(!described.contains(colour), qPrintable(described));
        QVERIFY2(!chart.contains(colour), qPrintable(chart));
    }

    // Off, the colours' names come back.
    reports.clear();
    TApplication::instance().runReported([this]() { option()->trigger(); });
    QCOMPARE(heardName(m_form->etikbleu), QStringLiteral("Bleu, 650 nm : ") + m_form->etikbleu->caption());
    QVERIFY(heardDescription(m_form->pic).contains(QStringLiteral(" Bleu, 650 nm : déviation ")));
    QVERIFY(heardDescription(m_form->Chart1).contains(QStringLiteral(" Bleu, 650 nm : ")));
}

void TestTrueColours::optionIsOffByDefaultAndRemembered()
{
    QVERIFY(option());
    QVERIFY(option()->isCheckable());
    QVERIFY(!option()->isChecked());
    QVERIFY(!m_form->trueColours);

    option()->trigger();
    m_form.reset();
    m_form = buildFormWithChart();
    QVERIFY(option()->isChecked());
    QVERIFY(m_form->trueColours);
    // Before any diagram, the labels' "0" take the colours of the fields'
    // first wavelengths: the blue field's 450 nm is violet.
    const QImage first = m_form->etikbleu->grab().toImage();
    QVERIFY(checks::countNear(first, violet450, 2 * labelTolerance) >= 2);
    QCOMPARE(checks::countNear(first, QColor(0, 0, 255), 2 * labelTolerance), 0);
    setWavelengths({"650", "550", "450"});
    m_form->comcalcclick(nullptr);
    QVERIFY(checks::countNear(m_form->pic->canvas().bitmap(), red650) >= 100);
    QCOMPARE(checks::countNear(m_form->pic->canvas().bitmap(), QColor(0, 0, 255)), 0);

    option()->trigger();
    m_form.reset();
    m_form = buildFormWithChart();
    QVERIFY(!option()->isChecked());
}

TALVIN_GUI_TEST_MAIN(TestTrueColours)
#include "tst_truecolours.moc"
