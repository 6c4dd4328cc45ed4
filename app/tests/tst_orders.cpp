// SPDX-License-Identifier: GPL-3.0-or-later
// The diffraction order in the window: one order for both tabs and the
// chart, every order drawn at once, and the working behind each angle as
// the user reads it, in French and in the English the program ships.

#include "buildform.h"

#include "tests/support/guitestmain.h"
#include "tests/support/regionalsettings.h"
#include "tests/support/reportspy.h"
#include "tests/support/svgcontents.h"
#include "tests/support/tooltipover.h"

#include "app/rayworkingview.h"
#include "app/windowzoom.h"
#include "diagrams/diagrampicture.h"
#include "diagrams/orderoverlay.h"
#include "pictures/pagepicture.h"
#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tcheckbox.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tlineseries.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tshape.h"
#include "widgets/tspinedit.h"

#include <QChart>
#include <QClipboard>
#include <QGuiApplication>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <set>

using namespace widgets;

namespace {

const QString noSolution = QStringLiteral("Opération en virgule flottante incorrecte.");

QStringList series(const TForm1 &form)
{
    QStringList points;
    for (const TLineSeries *curve : form.chartTab().series) {
        for (const QPointF &point : curve->points())
            points << QStringLiteral("%1 %2").arg(point.x()).arg(point.y(), 0, 'g', 9);
    }
    return points;
}

// What the user sees of the window that an order could change.
struct Shown
{
    QImage reflection;
    QImage transmission;
    QStringList labels;
    QStringList points;
    QString title;
    bool operator==(const Shown &) const = default;
};

Shown shownOf(const TForm1 &form)
{
    Shown shown{form.pic->existingCanvas()->bitmap(), form.pic2->existingCanvas()->bitmap(), {}, series(form),
                form.Chart1->chart()->title()};
    for (const RayPage &tab : {std::cref(form.reflectionTab()), std::cref(form.transmissionTab())}) {
        shown.labels << tab.incidentLabel->caption() + QLatin1Char('@') + QString::number(tab.incidentLabel->x());
        for (const TLabel *label : tab.rayLabels)
            shown.labels << label->caption() + QLatin1Char('@') + QString::number(label->x()) + QLatin1Char(',')
                                + QString::number(label->y());
    }
    return shown;
}

// sin(beta) of the reflection form in order m, and where a ray in that
// direction ends.
double reflectedSinBeta(int order, double lambda, int lines, int alpha)
{
    return order * lambda * lines * 1e-6 - std::sin(alpha * M_PI / 180);
}

QPoint reflectedEnd(double sinbeta)
{
    const double beta = std::asin(sinbeta);
    return {int(std::lround(400 * std::sin(beta) + 300)), int(std::lround(400 - 400 * std::cos(beta)))};
}

}

class TestOrders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void orderIsOneForBothTabsAndTheChart();
    void noSolutionIsReportedOnceAndEverythingFollows();
    void captionLiesInThePicture();
    void captionAndMarksFollowTheZoom();
    void allOrdersFromTheDrawingList_data();
    void allOrdersFromTheDrawingList();
    void workingOfEachRay_data();
    void workingOfEachRay();
    void workingAfterAFailure();

private:
    void setLines(const QString &lines);

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<QTranslator> m_english;
};

void TestOrders::init()
{
    m_form = buildForm();
    m_form->ensurePageMade(m_form->TabSheet2);
}

void TestOrders::cleanup()
{
    m_form.reset();
    if (m_english) {
        QCoreApplication::removeTranslator(m_english.get());
        m_english.reset();
    }
    qunsetenv("LC_ALL");
    announceLocaleChange();
}

// Typed on the reflection tab and left, as a user would: copied to the
// other tab.
void TestOrders::setLines(const QString &lines)
{
    m_form->ntxt->setText(lines);
    m_form->onlambexit(m_form->ntxt);
}

// The arrow key on one tab's order sets both; both diagrams and the chart
// follow the second order. Stepped back on the other tab, the window is
// as it was in the first order, pixel for pixel.
void TestOrders::orderIsOneForBothTabsAndTheChart()
{
    ReportSpy reports;
    setLines(QStringLiteral("500"));
    m_form->comcalcclick(nullptr);
    m_form->oncalcclick2(nullptr);
    m_form->graphique();
    const Shown firstOrder = shownOf(*m_form);

    QTest::keyClick(m_form->ordre, Qt::Key_Up);
    QCOMPARE(m_form->ordre->value(), 2);
    QCOMPARE(m_form->ordre2->value(), 2);
    // sin(beta) = 2 × 450 × 500 × 1e-6 = 0,45: 26,74° both ways.
    QCOMPARE(m_form->etikbleu->caption(), QStringLiteral("26,74°"));
    QCOMPARE(m_form->etikbleu2->caption(), QStringLiteral("26,74°"));
    QCOMPARE(m_form->etikrouge->caption(), QStringLiteral("44,43°"));
    QCOMPARE(m_form->Chart1->title(), QStringLiteral("Talvin en réflexion, ordre 2"));
    QCOMPARE(m_form->Chart1->titleSecondLine(), QStringLiteral("N = 500 traits/mm, ordre 2"));
    const QList<QPointF> blue = m_form->chartTab().series[0]->points();
    QCOMPARE(blue.size(), 91);
    QVERIFY(std::fabs(blue.front().y() - 26.7437) < 1e-3);
    QVERIFY(reports.texts().isEmpty());

    QTest::keyClick(m_form->ordre2, Qt::Key_Down);
    QCOMPARE(m_form->ordre->value(), 1);
    QVERIFY(shownOf(*m_form) == firstOrder);
    QVERIFY(reports.texts().isEmpty());
}

// At the defaults no ray leaves in order 2: the one report, naming the
// chosen tab's three rays, and yet both tabs and the chart follow the order,
// the diagrams with no label left standing without its ray, the chart with
// every point that has a solution.
void TestOrders::noSolutionIsReportedOnceAndEverythingFollows()
{
    ReportSpy reports;
    m_form->etikbleu->setCaption(QStringLiteral("stale"));
    m_form->etikbleu2->setCaption(QStringLiteral("stale"));
    QTest::keyClick(m_form->ordre2, Qt::Key_Up);
    QCOMPARE(reports.texts(),
             QStringList{noSolution + QStringLiteral(
                                          "\nRayon bleu (450 nm), ordre 2 : sin β = −1,08, hors de [−1 ; 1] : pas de "
                                          "rayon diffracté.\nRayon vert (550 nm), ordre 2 : sin β = −1,32, hors de "
                                          "[−1 ; 1] : pas de rayon diffracté.\nRayon rouge (700 nm), ordre 2 : sin β = "
                                          "−1,68, hors de [−1 ; 1] : pas de rayon diffracté.")});
    QCOMPARE(m_form->ordre->value(), 2);
    for (const RayPage &tab : {std::cref(m_form->reflectionTab()), std::cref(m_form->transmissionTab())}) {
        for (const TLabel *label : tab.rayLabels)
            QCOMPARE(label->caption(), QString());
    }
    QCOMPARE(m_form->Chart1->title(), QStringLiteral("Talvin en réflexion, ordre 2"));
    QCOMPARE(m_form->Chart1->titleSecondLine(), QStringLiteral("N = 1200 traits/mm, ordre 2"));
    // sin β = 2 × λ × 1200 × 10⁻⁶ − sin α reaches 1 past 4,6°, 18,7° and 42,8°.
    const std::array<int, 3> firstIncidence = {5, 19, 43};
    for (std::size_t i = 0; i < 3; ++i) {
        const QList<QPointF> &curve = m_form->chartTab().series[i]->points();
        QCOMPARE(curve.size(), 91 - firstIncidence[i]);
        QCOMPARE(curve.front().x(), double(firstIncidence[i]));
    }
    for (const RayPage &tab : {std::cref(m_form->reflectionTab()), std::cref(m_form->transmissionTab())})
        QCOMPARE(tab.orders->caption().caption(), QStringLiteral("ordre 2"));
}

// "ordre 2" lies inside what each tab's picture holds, and its SVG carries
// it; the first order shows no caption at all.
void TestOrders::captionLiesInThePicture()
{
    ReportSpy reports;
    setLines(QStringLiteral("500"));
    for (const RayPage &tab : {std::cref(m_form->reflectionTab()), std::cref(m_form->transmissionTab())}) {
        const QWidget &grating = tab.page == m_form->TabSheet1 ? static_cast<QWidget &>(*m_form->talvin)
                                                                : static_cast<QWidget &>(*m_form->Shape2);
        const pictures::PagePicture first = diagrams::diagramPicture(*tab.drawing, grating, QStringLiteral("p"));
        QVERIFY(!checks::readSvg(pictures::pictureSvg(first)).texts.contains(QStringLiteral("ordre 1")));
        QVERIFY(tab.orders->layer().isHidden());

        tab.order->assignValue(2);
        const pictures::PagePicture picture = diagrams::diagramPicture(*tab.drawing, grating, QStringLiteral("p"));
        const TLabel &caption = tab.orders->caption();
        QVERIFY(!caption.isHidden());
        const QRect onPage(caption.mapTo(tab.page, QPoint(0, 0)), caption.size());
        QVERIFY2(picture.area.contains(onPage), qPrintable(QStringLiteral("%1,%2").arg(onPage.x()).arg(onPage.y())));
        QVERIFY(checks::readSvg(pictures::pictureSvg(picture)).texts.contains(QStringLiteral("ordre 2")));
        tab.order->assignValue(1);
        QVERIFY(caption.isHidden());
    }
    QVERIFY(reports.texts().isEmpty());
}

// Zoomed before or after the order changes, the caption and the marks lie
// where the labels do: their design places times the zoom.
void TestOrders::captionAndMarksFollowTheZoom()
{
    ReportSpy reports;
    // Shown, as the zoom is used: a shown layer hears of its resizing.
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    setLines(QStringLiteral("500"));
    const diagrams::OrderOverlay &orders = *m_form->reflectionTab().orders;
    const QPoint design = orders.caption().pos();
    m_form->Zoom->setPercent(200);
    m_form->ordre->assignValue(2);
    m_form->tousordres->assignChecked(true);
    QCOMPARE(orders.caption().pos(), design * 2);
    QVERIFY(!orders.marks().empty());
    const TLabel *mark = orders.marks().front();
    const QPoint zoomedMark = mark->pos();
    m_form->Zoom->setPercent(100);
    QCOMPARE(orders.caption().pos(), design);
    QCOMPARE(mark->pos() * 2, zoomedMark);
    QVERIFY(reports.texts().isEmpty());
}

// At 1200 lines/mm and 30 degrees on the reflection tab: the drawing list
// holds, for each wavelength, a lighter line for every other order with
// |sin beta| <= 1, and the grey zero order once; each is marked with its
// order, and the SVG carries the lighter strokes.
void TestOrders::allOrdersFromTheDrawingList_data()
{
    QTest::addColumn<int>("order");
    // Blue, green, red: the other orders that leave the grating.
    QTest::addColumn<QList<QList<int>>>("others");
    QTest::newRow("first order") << 1 << QList<QList<int>>{{2}, {2}, {}};
    // No wavelength has a ray in order -1 (sin β < -1): their other orders
    // are drawn all the same.
    QTest::newRow("order -1, without a ray") << -1 << QList<QList<int>>{{1, 2}, {1, 2}, {1}};
}

// At 1200 lines/mm and 30 degrees.
void TestOrders::allOrdersFromTheDrawingList()
{
    QFETCH(int, order);
    QFETCH(QList<QList<int>>, others);
    m_form->alphatxt->setText(QStringLiteral("30"));
    {
        ReportSpy quiet;
        TApplication::instance().runReported([this, order]() { m_form->ordre->assignValue(order); });
    }
    ReportSpy reports;
    QTest::mouseClick(m_form->tousordres, Qt::LeftButton, {}, QPoint(8, m_form->tousordres->height() / 2));
    QVERIFY(m_form->tousordres->isChecked());
    QVERIFY(m_form->tousordres2->isChecked());
    // Drawn both tabs, the chosen order's failure is reported once.
    QCOMPARE(reports.messages(), order == 1 ? QStringList() : QStringList{noSolution});

    const std::array<QRgb, 3> lighter = {qRgb(0x7F, 0x7F, 0xFF), qRgb(0x7F, 0xBF, 0x7F), qRgb(0xFF, 0x7F, 0x7F)};
    const std::array<double, 3> wavelengths = {450, 550, 700};
    const std::array<QRgb, 3> chosen = {qRgb(0, 0, 0xFF), qRgb(0, 0x80, 0), qRgb(0xFF, 0, 0)};
    std::array<std::set<int>, 3> drawn;
    int grey = 0;
    int inTheChosenOrder = 0;
    for (const DrawingList::Item &item : m_form->pic->existingCanvas()->drawing().items()) {
        const auto *line = std::get_if<DrawingList::Line>(&item);
        if (!line)
            continue;
        inTheChosenOrder += int(std::count(chosen.begin(), chosen.end(), line->pen));
        if (line->pen == qRgb(0x80, 0x80, 0x80)) {
            ++grey;
            QCOMPARE(line->to, QPoint(100, 54));
        }
        for (std::size_t i = 0; i < 3; ++i) {
            if (line->pen != lighter[i])
                continue;
            for (int m = -9; m <= 9; ++m) {
                const double sinbeta = reflectedSinBeta(m, wavelengths[i], 1200, 30);
                if (std::fabs(sinbeta) <= 1 && reflectedEnd(sinbeta) == line->to)
                    drawn[i].insert(m);
            }
        }
    }
    QCOMPARE(grey, 1);
    QCOMPARE(inTheChosenOrder, order == 1 ? 3 : 0);
    QStringList expectedMarks{QStringLiteral("0")};
    for (std::size_t i = 0; i < 3; ++i) {
        std::set<int> expected;
        for (int m = -9; m <= 9; ++m) {
            if (m != 0 && m != order && std::fabs(reflectedSinBeta(m, wavelengths[i], 1200, 30)) <= 1) {
                expected.insert(m);
                expectedMarks << QString::number(m);
            }
        }
        QCOMPARE(drawn[i], expected);
        QCOMPARE(drawn[i], std::set<int>(others[qsizetype(i)].begin(), others[qsizetype(i)].end()));
    }
    QStringList marks;
    for (const TLabel *mark : m_form->reflectionTab().orders->marks())
        marks << mark->caption();
    QCOMPARE(marks, expectedMarks);

    const checks::SvgContents svg = checks::readSvg(
        pictures::pictureSvg(diagrams::diagramPicture(*m_form->pic, *m_form->talvin, QStringLiteral("p"))));
    QVERIFY2(svg.strokes.contains(QStringLiteral("#7f7fff")) && svg.strokes.contains(QStringLiteral("#808080")),
             qPrintable(svg.strokes.join(QLatin1Char(' '))));
    for (const QString &mark : expectedMarks)
        QVERIFY2(svg.texts.contains(mark), qPrintable(svg.texts.join(QLatin1Char('|'))));

    // Unchecked on the other tab, the lighter rays and their marks are gone.
    TApplication::instance().runReported([this]() { m_form->tousordres2->assignChecked(false); });
    QVERIFY(!m_form->tousordres->isChecked());
    QVERIFY(m_form->reflectionTab().orders->marks().empty());
    // Outside the first order the layer still holds the order's caption.
    QCOMPARE(m_form->reflectionTab().orders->layer().isHidden(), order == 1);
}

void TestOrders::workingOfEachRay_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<bool>("deviation");
    QTest::addColumn<QStringList>("workings");
    QTest::addColumn<bool>("transmission");
    QTest::addColumn<int>("order");

    QTest::newRow("defaults, French") << false << "0" << true << QStringList{
        "Bleu, λ = 450 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 450 × 1200 × 10⁻⁶ − sin 0° = 0,54 ; β = 32,68° ; "
        "déviation |β + α| = 32,68°",
        "Vert, λ = 550 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 550 × 1200 × 10⁻⁶ − sin 0° = 0,66 ; β = 41,3° ; "
        "déviation |β + α| = 41,3°",
        "Rouge, λ = 700 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 700 × 1200 × 10⁻⁶ − sin 0° = 0,84 ; β = 57,14° ; "
        "déviation |β + α| = 57,14°"} << false << 1;
    QTest::newRow("alpha 30, French") << false << "30" << true << QStringList{
        "Bleu, λ = 450 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 450 × 1200 × 10⁻⁶ − sin 30° = 0,04 ; β = 2,29° ; "
        "déviation |β + α| = 32,29°",
        "Vert, λ = 550 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 550 × 1200 × 10⁻⁶ − sin 30° = 0,16 ; β = 9,21° ; "
        "déviation |β + α| = 39,21°",
        "Rouge, λ = 700 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 700 × 1200 × 10⁻⁶ − sin 30° = 0,34 ; "
        "β = 19,88° ; déviation |β + α| = 49,88°"} << false << 1;
    QTest::newRow("alpha 30, diffraction angle, French") << false << "30" << false << QStringList{
        "Bleu, λ = 450 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 450 × 1200 × 10⁻⁶ − sin 30° = 0,04 ; β = 2,29°",
        "Vert, λ = 550 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 550 × 1200 × 10⁻⁶ − sin 30° = 0,16 ; β = 9,21°",
        "Rouge, λ = 700 nm, N = 1200 traits/mm, ordre 1 : sin β = 1 × 700 × 1200 × 10⁻⁶ − sin 30° = 0,34 ; "
        "β = 19,88°"} << false << 1;
    QTest::newRow("defaults, English") << true << "0" << true << QStringList{
        "Blue, λ = 450 nm, N = 1200 lines/mm, order 1: sin β = 1 × 450 × 1200 × 10⁻⁶ − sin 0° = 0.54; β = 32.68°; "
        "deviation |β + α| = 32.68°",
        "Green, λ = 550 nm, N = 1200 lines/mm, order 1: sin β = 1 × 550 × 1200 × 10⁻⁶ − sin 0° = 0.66; β = 41.3°; "
        "deviation |β + α| = 41.3°",
        "Red, λ = 700 nm, N = 1200 lines/mm, order 1: sin β = 1 × 700 × 1200 × 10⁻⁶ − sin 0° = 0.84; β = 57.14°; "
        "deviation |β + α| = 57.14°"} << false << 1;
    QTest::newRow("alpha 30, English") << true << "30" << true << QStringList{
        "Blue, λ = 450 nm, N = 1200 lines/mm, order 1: sin β = 1 × 450 × 1200 × 10⁻⁶ − sin 30° = 0.04; β = 2.29°; "
        "deviation |β + α| = 32.29°",
        "Green, λ = 550 nm, N = 1200 lines/mm, order 1: sin β = 1 × 550 × 1200 × 10⁻⁶ − sin 30° = 0.16; β = 9.21°; "
        "deviation |β + α| = 39.21°",
        "Red, λ = 700 nm, N = 1200 lines/mm, order 1: sin β = 1 × 700 × 1200 × 10⁻⁶ − sin 30° = 0.34; β = 19.88°; "
        "deviation |β + α| = 49.88°"} << false << 1;
    // A negative order or angle after an operator stands in parentheses,
    // and every minus sign is U+2212.
    QTest::newRow("order -2, alpha -60, transmission, French") << false << "-60" << true << QStringList{
        "Bleu, λ = 450 nm, N = 1200 traits/mm, ordre −2 : sin β = sin (−60°) − (−2) × 450 × 1200 × 10⁻⁶ = 0,214 ; "
        "β = 12,36° ; déviation |α − β| = 72,36°",
        "Vert, λ = 550 nm, N = 1200 traits/mm, ordre −2 : sin β = sin (−60°) − (−2) × 550 × 1200 × 10⁻⁶ = 0,454 ; "
        "β = 27° ; déviation |α − β| = 87°",
        "Rouge, λ = 700 nm, N = 1200 traits/mm, ordre −2 : sin β = sin (−60°) − (−2) × 700 × 1200 × 10⁻⁶ = 0,814 ; "
        "β = 54,49° ; déviation |α − β| = 114,49°"} << true << -2;
    QTest::newRow("order -1, alpha 0, transmission, French") << false << "0" << false << QStringList{
        "Bleu, λ = 450 nm, N = 1200 traits/mm, ordre −1 : sin β = sin 0° − (−1) × 450 × 1200 × 10⁻⁶ = 0,54 ; "
        "β = 32,68°",
        "Vert, λ = 550 nm, N = 1200 traits/mm, ordre −1 : sin β = sin 0° − (−1) × 550 × 1200 × 10⁻⁶ = 0,66 ; "
        "β = 41,3°",
        "Rouge, λ = 700 nm, N = 1200 traits/mm, ordre −1 : sin β = sin 0° − (−1) × 700 × 1200 × 10⁻⁶ = 0,84 ; "
        "β = 57,14°"} << true << -1;
    QTest::newRow("order 1, alpha 0, transmission, French") << false << "0" << true << QStringList{
        "Bleu, λ = 450 nm, N = 1200 traits/mm, ordre 1 : sin β = sin 0° − 1 × 450 × 1200 × 10⁻⁶ = −0,54 ; "
        "β = −32,68° ; déviation |α − β| = 32,68°",
        "Vert, λ = 550 nm, N = 1200 traits/mm, ordre 1 : sin β = sin 0° − 1 × 550 × 1200 × 10⁻⁶ = −0,66 ; "
        "β = −41,3° ; déviation |α − β| = 41,3°",
        "Rouge, λ = 700 nm, N = 1200 traits/mm, ordre 1 : sin β = sin 0° − 1 × 700 × 1200 × 10⁻⁶ = −0,84 ; "
        "β = −57,14° ; déviation |α − β| = 57,14°"} << true << 1;
    QTest::newRow("order -1, alpha -60, reflection, English") << true << "-60" << true << QStringList{
        "Blue, λ = 450 nm, N = 1200 lines/mm, order −1: sin β = −1 × 450 × 1200 × 10⁻⁶ − sin (−60°) = 0.326; "
        "β = 19.03°; deviation |β + α| = 40.97°",
        "Green, λ = 550 nm, N = 1200 lines/mm, order −1: sin β = −1 × 550 × 1200 × 10⁻⁶ − sin (−60°) = 0.206; "
        "β = 11.89°; deviation |β + α| = 48.11°",
        "Red, λ = 700 nm, N = 1200 lines/mm, order −1: sin β = −1 × 700 × 1200 × 10⁻⁶ − sin (−60°) = 0.026; "
        "β = 1.49°; deviation |β + α| = 58.51°"} << false << -1;
}

// Over each ray's label and over the ray itself the same working shows;
// "Copier le calcul" puts the three on the clipboard, a line each.
void TestOrders::workingOfEachRay()
{
    QFETCH(bool, english);
    QFETCH(QString, alpha);
    QFETCH(bool, deviation);
    QFETCH(QStringList, workings);
    QFETCH(bool, transmission);
    QFETCH(int, order);
    if (english) {
        // The translation the program ships.
        m_english = std::make_unique<QTranslator>();
        QVERIFY(m_english->load(QStringLiteral(":/i18n/talvin_en.qm")));
        QCoreApplication::installTranslator(m_english.get());
        qputenv("LC_ALL", "en_US.UTF-8");
        announceLocaleChange();
    }
    const RayPage &tab = transmission ? m_form->transmissionTab() : m_form->reflectionTab();
    {
        // Other orders find no ray on the chart's sweep, or the other tab.
        const ReportSpy sweepFailures;
        if (!deviation)
            m_form->optdisp->assignChecked(true);
        m_form->ordre->setValue(order);
        tab.incidence->setText(alpha);
    }
    tab.calc->click();

    // Each tip differs from the one before it.
    for (std::size_t i = 0; i < 3; ++i)
        QCOMPARE(toolTipOver(*tab.rayLabels[i], QPoint(2, 2)), workings[qsizetype(i)]);
    for (std::size_t i = 0; i < 3 && !transmission; ++i) {
        // Halfway along the ray, on the drawing.
        const QPoint halfway = (QPoint(300, 400) + tab.rayLabels[i]->pos()) / 2;
        QCOMPARE(toolTipOver(*tab.drawing, halfway), workings[qsizetype(i)]);
    }
    QCOMPARE(tab.working->textAt(QPoint(20, 300)), QString());
    m_form->oncopyworking(tab.drawing);
    QCOMPARE(QGuiApplication::clipboard()->text(), workings.join(QLatin1Char('\n')));
}

// Each wavelength that failed shows its sin(beta) and why no ray leaves. On
// the transmission tab, in order 3.
void TestOrders::workingAfterAFailure()
{
    ReportSpy reports;
    TApplication::instance().runReported([this]() { m_form->ordre2->assignValue(3); });
    QCOMPARE(reports.messages(), QStringList{noSolution});
    const RayPage &tab = m_form->transmissionTab();
    QCOMPARE(toolTipOver(*tab.rayLabels[0], QPoint(2, 2)),
             QStringLiteral("Bleu, λ = 450 nm, N = 1200 traits/mm, ordre 3 : sin β = sin 0° − 3 × 450 × 1200 × 10⁻⁶ = "
                            "−1,62 ; |sin β| > 1 : pas de rayon diffracté dans cet ordre"));
    QCOMPARE(tab.working->textOf(tab.rayLabels[2]),
             QStringLiteral("Rouge, λ = 700 nm, N = 1200 traits/mm, ordre 3 : sin β = sin 0° − 3 × 700 × 1200 × 10⁻⁶ = "
                            "−2,52 ; |sin β| > 1 : pas de rayon diffracté dans cet ordre"));
    m_form->oncopyworking(m_form->pic2);
    QCOMPARE(QGuiApplication::clipboard()->text(), tab.working->texts().join(QLatin1Char('\n')));
    QCOMPARE(tab.working->texts().size(), 3);
}

TALVIN_GUI_TEST_MAIN(TestOrders)
#include "tst_orders.moc"
