// SPDX-License-Identifier: GPL-3.0-or-later
// A lamp or white light chosen beside the wavelengths, in the window: one
// choice for both tabs, the fields kept but disabled, each line's ray drawn
// and labelled inside the drawing, heard, worked out and carried by the
// picture; back to the three wavelengths, the window is as it was.

#include "buildform.h"

#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"
#include "tests/support/svgcontents.h"
#include "tests/support/tooltipover.h"

#include "app/rayworkingview.h"
#include "app/windowzoom.h"
#include "chart/chartpicture.h"
#include "diagrams/diagrampicture.h"
#include "diagrams/orderoverlay.h"
#include "pictures/pagepicture.h"
#include "widgets/tchart.h"
#include "widgets/tcheckbox.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/tlineseries.h"
#include "widgets/tpagecontrol.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tshape.h"
#include "widgets/tspinedit.h"
#include "widgets/zoom.h"

#include <QAbstractItemView>
#include <QAccessible>

#include <cmath>
#include <set>

using namespace widgets;

namespace {

const RayPage &tabOf(const TForm1 &form, bool reflection)
{
    return reflection ? form.reflectionTab() : form.transmissionTab();
}

QStringList markTexts(const RayPage &tab)
{
    QStringList texts;
    for (const TLabel *mark : tab.orders->marks())
        texts << mark->caption();
    return texts;
}

// What the user sees of both tabs' drawings and labels.
QStringList shownOf(const TForm1 &form)
{
    QStringList shown;
    for (const bool reflection : {true, false}) {
        const RayPage &tab = tabOf(form, reflection);
        const QImage bitmap = tab.drawing->existingCanvas()->bitmap();
        shown << QString::number(qHashBits(bitmap.constBits(), size_t(bitmap.sizeInBytes())));
        for (const TLabel *label : tab.rayLabels)
            shown << label->caption() + QLatin1Char('@') + QString::number(label->x()) + QLatin1Char(',')
                         + QString::number(label->y());
        shown << markTexts(tab);
    }
    return shown;
}

}

class TestLightSources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void lampOnBothTabs_data();
    void lampOnBothTabs();
    void labelsInsideAndApart_data();
    void labelsInsideAndApart();
    void whiteLightLabelsItsEdges();
    void backToTheFieldsAsBefore();
    void heardWorkedOutAndPictured();
    void chartDrawsACurveForEachLine();
    void listShowsEveryNameWhole_data();
    void listShowsEveryNameWhole();

private:
    void choose(optics::LightSource source, const QString &lines);

    std::unique_ptr<TForm1> m_form;
};

void TestLightSources::init()
{
    m_form = buildFormWithChart();
}

void TestLightSources::cleanup()
{
    m_form.reset();
}

// Typed and left on the reflection tab, then chosen in its box as a user
// would: through the control's own signal.
void TestLightSources::choose(optics::LightSource source, const QString &lines)
{
    m_form->ntxt->setText(lines);
    m_form->onlambexit(m_form->ntxt);
    const auto at = std::find(std::begin(optics::sources), std::end(optics::sources), source);
    m_form->reflectionTab().source->setCurrentIndex(int(at - std::begin(optics::sources)));
}

void TestLightSources::lampOnBothTabs_data()
{
    QTest::addColumn<bool>("reflection");
    QTest::newRow("reflection") << true;
    QTest::newRow("transmission") << false;
}

// Mercury at 600 lines/mm, α = 0: sin β = ±0,0006 λ, six labels each with
// its wavelength and deviation, every one inside the drawing and over no
// other; the ray under each is drawn in a colour of its own.
void TestLightSources::lampOnBothTabs()
{
    QFETCH(bool, reflection);
    ReportSpy reports;
    choose(optics::LightSource::Mercury, QStringLiteral("600"));
    const RayPage &tab = tabOf(*m_form, reflection);

    QCOMPARE(tab.source->currentText(), QStringLiteral("Lampe à mercure"));
    for (const TEdit *field : tab.wavelengths)
        QVERIFY(!field->isEnabled());
    QCOMPARE(tab.wavelengths[0]->text(), QStringLiteral("450"));
    for (const TLabel *label : tab.rayLabels)
        QVERIFY(label->caption().isEmpty());

    QStringList expected{QStringLiteral("404,66 nm : 14,05°"), QStringLiteral("407,78 nm : 14,16°"),
                         QStringLiteral("435,83 nm : 15,16°"), QStringLiteral("546,07 nm : 19,13°"),
                         QStringLiteral("576,96 nm : 20,25°"), QStringLiteral("579,07 nm : 20,33°")};
    QCOMPARE(markTexts(tab), expected);
    const QRect area(QPoint(0, 0), zoom::designGeometry(tab.drawing).bottomRight());
    std::vector<QRect> placed;
    for (const TLabel *mark : tab.orders->marks()) {
        const QRect at = mark->geometry();
        QVERIFY2(area.contains(at), qPrintable(mark->caption()));
        for (const QRect &other : placed)
            QVERIFY2(!at.intersects(other), qPrintable(mark->caption()));
        placed.push_back(at);
    }
    QVERIFY(!tab.orders->layer().isHidden());

    // Halfway along each ray, read back off the bitmap: the six lines' own
    // colours, the violet pair alike but unlike the green and the yellows.
    const QImage bitmap = tab.drawing->existingCanvas()->bitmap();
    const int meetingY = reflection ? 400 : 200;
    // Three quarters along: rays a degree apart lie pixels apart there.
    const double along = reflection ? 300 : 150;
    const int side = reflection ? 1 : -1;
    std::set<QRgb> colours;
    for (const double beta : {14.0515, 15.1591, 19.1259, 20.2536}) {
        const double radians = beta * M_PI / 180;
        const int y = int(std::lround(meetingY - side * along * std::cos(radians)));
        const int x = int(std::lround(300 + side * along * std::sin(radians)));
        // The line's pixel on that row, within one of the exact place.
        std::optional<QRgb> drawn;
        for (const int dx : {0, -1, 1}) {
            if (!drawn && bitmap.pixel(x + dx, y) != qRgb(255, 255, 255))
                drawn = bitmap.pixel(x + dx, y);
        }
        QVERIFY2(drawn, qPrintable(QString::number(beta)));
        colours.insert(*drawn);
    }
    QCOMPARE(colours.size(), std::size_t(4));
    QVERIFY(reports.texts().isEmpty());
}

void TestLightSources::labelsInsideAndApart_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("allOrders");
    for (const optics::LightSource source : optics::sources) {
        if (source == optics::LightSource::Fields)
            continue;
        for (const char *lines : {"300", "600", "1200"}) {
            for (const bool all : {false, true})
                QTest::addRow("source %d, %s lines/mm%s", int(source), lines, all ? ", all orders" : "")
                    << int(source) << QString::fromLatin1(lines) << all;
        }
    }
}

// On both tabs, whatever the source, density and orders: each label shown
// lies inside the drawing and over no other.
void TestLightSources::labelsInsideAndApart()
{
    QFETCH(int, source);
    QFETCH(QString, lines);
    QFETCH(bool, allOrders);
    ReportSpy reports;
    m_form->tousordres->assignChecked(allOrders);
    choose(optics::LightSource(source), lines);
    for (const bool reflection : {true, false}) {
        const RayPage &tab = tabOf(*m_form, reflection);
        const QRect area(QPoint(0, 0), zoom::designGeometry(tab.drawing).bottomRight());
        std::vector<QRect> placed{tab.incidentLabel->geometry()};
        for (const TLabel *mark : tab.orders->marks()) {
            const QRect at = mark->geometry();
            QVERIFY2(area.contains(at), qPrintable(mark->caption()));
            for (const QRect &other : placed)
                QVERIFY2(!at.intersects(other), qPrintable(mark->caption()));
            placed.push_back(at);
        }
    }
}

// White light in all orders at 600 lines/mm: each order's fan is numbered
// at both edges, the chosen order's edges labelled with wavelength and
// angle, and the picture carries it all.
void TestLightSources::whiteLightLabelsItsEdges()
{
    ReportSpy reports;
    choose(optics::LightSource::WhiteLight, QStringLiteral("600"));
    m_form->tousordres->assignChecked(true);
    const QStringList marks = markTexts(m_form->reflectionTab());
    QVERIFY(marks.contains(QStringLiteral("380 nm : 13,18°")));
    QVERIFY(marks.contains(QStringLiteral("780 nm : 27,9°")));
    for (const char *order : {"-2", "-1", "2"})
        QCOMPARE(marks.count(QLatin1String(order)), 2);
    // The picture strokes the fan in as many colours as it has rays, and
    // writes its labels.
    const checks::SvgContents svg = checks::readSvg(
        pictures::pictureSvg(diagrams::diagramPicture(*m_form->pic, *m_form->talvin, QStringLiteral("p"))));
    QVERIFY2(svg.strokes.size() >= 201, qPrintable(QString::number(svg.strokes.size())));
    QVERIFY(svg.texts.contains(QStringLiteral("780 nm : 27,9°")));
    QVERIFY(reports.texts().isEmpty());
}

// The fields' values and the three rays come back as they were, pixel for
// pixel, on both tabs.
void TestLightSources::backToTheFieldsAsBefore()
{
    ReportSpy reports;
    m_form->comcalcclick(nullptr);
    m_form->oncalcclick2(nullptr);
    const QStringList before = shownOf(*m_form);
    choose(optics::LightSource::Neon, QStringLiteral("1200"));
    QVERIFY(shownOf(*m_form) != before);
    m_form->transmissionTab().source->setCurrentIndex(0);
    QCOMPARE(m_form->reflectionTab().source->currentIndex(), 0);
    for (const bool reflection : {true, false}) {
        for (const TEdit *field : tabOf(*m_form, reflection).wavelengths)
            QVERIFY(field->isEnabled());
    }
    QCOMPARE(shownOf(*m_form), before);
    QVERIFY(reports.texts().isEmpty());
}

// The choice is named and described; the drawing's description, the
// working and the tip over a ray name every line, to the picometre its
// table gives; the SVG carries each label.
void TestLightSources::heardWorkedOutAndPictured()
{
    ReportSpy reports;
    choose(optics::LightSource::Hydrogen, QStringLiteral("600"));
    const RayPage &tab = m_form->reflectionTab();
    QAccessibleInterface *choice = QAccessible::queryAccessibleInterface(tab.source);
    // Qt names a combo box on Linux by its current entry; its own name is
    // the one a label relation would give.
    QCOMPARE(tab.source->accessibleName(), QStringLiteral("Source de lumière"));
    QCOMPARE(choice->text(QAccessible::Value), QStringLiteral("Lampe à hydrogène"));
    QVERIFY(choice->text(QAccessible::Description).contains(QStringLiteral("lumière blanche")));

    const QString described = QAccessible::queryAccessibleInterface(tab.drawing)->text(QAccessible::Description);
    const QStringList workings = tab.working->texts();
    QCOMPARE(workings.size(), 4);
    const char *lines[][2] = {{"Hδ, 410,17 nm", "410,174"}, {"Hγ, 434,05 nm", "434,047"},
                              {"Hβ, 486,13 nm", "486,133"}, {"Hα, 656,28 nm", "656,279"}};
    for (qsizetype i = 0; i < 4; ++i) {
        QVERIFY2(described.contains(QString::fromUtf8(lines[i][0]) + QStringLiteral(" : déviation ")),
                 qPrintable(described));
        QVERIFY2(workings[i].startsWith(QString::fromUtf8(lines[i][0])), qPrintable(workings[i]));
        QVERIFY2(workings[i].contains(QStringLiteral(" × ") + QString::fromUtf8(lines[i][1]) + QStringLiteral(" × ")),
                 qPrintable(workings[i]));
    }
    // Resting on the Hα ray, three quarters along it (β = 23,19°), shows its
    // working.
    const double beta = 23.1891 * M_PI / 180;
    const QPoint onAlpha(int(std::lround(300 + 300 * std::sin(beta))), int(std::lround(400 - 300 * std::cos(beta))));
    QCOMPARE(toolTipOver(*tab.drawing, onAlpha), workings[3]);
    const QStringList texts =
        checks::readSvg(pictures::pictureSvg(diagrams::diagramPicture(*tab.drawing, *m_form->talvin, QStringLiteral("p"))))
            .texts;
    for (const QString &mark : markTexts(tab))
        QVERIFY2(texts.contains(mark), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(reports.texts().isEmpty());
}

// Mercury at 600 lines/mm: a curve for each line, in its colour, named in
// the legend, a column for each in the saved points, each heard; at α = 0
// each starts at the line's angle. Back to the fields, their three curves
// and the chart as it was.
void TestLightSources::chartDrawsACurveForEachLine()
{
    ReportSpy reports;
    const ChartPage &tab = m_form->chartTab();
    choose(optics::LightSource::Fields, QStringLiteral("600"));
    m_form->graphique();
    const QStringList fieldsLegend = m_form->Chart1->legendTexts();
    const QByteArray fieldsTable = chart::chartPicture(*m_form->Chart1, tab.readSeries(), QStringLiteral("g")).table();
    choose(optics::LightSource::Mercury, QStringLiteral("600"));

    const QStringList names{QStringLiteral("404,66 nm (Hg)"), QStringLiteral("407,78 nm (Hg)"),
                            QStringLiteral("435,83 nm (Hg)"), QStringLiteral("546,07 nm (Hg)"),
                            QStringLiteral("576,96 nm (Hg)"), QStringLiteral("579,07 nm (Hg)")};
    QCOMPARE(m_form->Chart1->legendTexts(), names);
    const double atZero[] = {14.0515, 14.1623, 15.1591, 19.1259, 20.2536, 20.3308};
    QCOMPARE(tab.readSeries().size(), std::size_t(6));
    std::set<TColor> colours;
    for (std::size_t i = 0; i < 6; ++i) {
        const QList<QPointF> &points = tab.readSeries()[i]->points();
        QCOMPARE(points.size(), 91);
        QVERIFY(std::fabs(points.front().y() - atZero[i]) < 1e-3);
        colours.insert(tab.readSeries()[i]->seriesColor());
    }
    QCOMPARE(colours.size(), std::size_t(6));
    for (const TLineSeries *field : tab.series)
        QVERIFY(field->points().isEmpty());

    const QStringList table = QString::fromUtf8(chart::chartPicture(*m_form->Chart1, tab.readSeries(), QStringLiteral("g")).table()).split(QLatin1Char('\n'));
    QCOMPARE(table.front(), QStringLiteral("alpha (°);") + names.join(QStringLiteral(" (°);")) + QStringLiteral(" (°)"));
    QCOMPARE(table[1].split(QLatin1Char(';')).size(), 7);
    QVERIFY2(table[1].startsWith(QStringLiteral("0;14,0515;")), qPrintable(table[1]));
    const QString heard = QAccessible::queryAccessibleInterface(m_form->Chart1)->text(QAccessible::Description);
    QVERIFY2(heard.contains(QStringLiteral("Hg, 546,07 nm : ")), qPrintable(heard));
    QVERIFY(m_form->Chart1->ReadoutText(0).contains(QStringLiteral("579,07 nm (Hg) : 20,33°")));

    m_form->reflectionTab().source->setCurrentIndex(0);
    QCOMPARE(m_form->Chart1->legendTexts(), fieldsLegend);
    QCOMPARE(chart::chartPicture(*m_form->Chart1, tab.readSeries(), QStringLiteral("g")).table(), fieldsTable);
    for (const TLineSeries *line : tab.lineSeries)
        QVERIFY(line->points().isEmpty());
    QVERIFY(reports.texts().isEmpty());
}

void TestLightSources::listShowsEveryNameWhole_data()
{
    QTest::addColumn<int>("percent");
    QTest::newRow("100 %") << 100;
    QTest::newRow("200 %") << 200;
}

// The closed box is narrower than its longest names; its open list shows
// each whole, and the box stays where and as large as it was.
void TestLightSources::listShowsEveryNameWhole()
{
    QFETCH(int, percent);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->Zoom->setPercent(percent);
    QCoreApplication::processEvents();
    for (const RayPage *tab : {&m_form->reflectionTab(), &m_form->transmissionTab()}) {
        m_form->PageControl1->setActivePage(tab->page);
        widgets::TComboBox *box = tab->source;
        const QRect closed = box->geometry();
        box->showPopup();
        QAbstractItemView *list = box->view();
        QTRY_VERIFY(list->isVisible());
        const QFontMetrics metrics(list->font());
        for (int i = 0; i < box->count(); ++i) {
            const QRect item = list->visualRect(list->model()->index(i, 0));
            const int text = metrics.horizontalAdvance(box->itemText(i));
            const int shown = std::min(item.right(), list->viewport()->width()) - item.left();
            QVERIFY2(shown >= text + 8,
                     qPrintable(QStringLiteral("%1: %2 px of text in %3 px").arg(box->itemText(i)).arg(text).arg(shown)));
        }
        box->hidePopup();
        QCOMPARE(box->geometry(), closed);
    }
}

TALVIN_GUI_TEST_MAIN(TestLightSources)
#include "tst_lightsources.moc"
