// SPDX-License-Identifier: GPL-3.0-or-later
#include "talvin1.h"

#include "layoutstyle.h"

#include "diagrams/raytable.h"
#include "widgets/tchart.h"
#include "widgets/tcolor.h"
#include "widgets/tpagecontrol.h"

#include <QTabBar>

using namespace widgets;

// Builds the window's fixed frame: its look and size, three tabs, the two ray pages with the chart
// between them, and the keyboard's path through them all. The sheets are made first because each
// page is built on one, and the focus order comes last because it needs the controls of every
// page.
void TForm1::buildLayout()
{
    setWindowTitle(tr("Talvin"));
    setWindowIcon(talvinIcon());
    setFont(windowFont());
    setPalette(windowPalette());
    fillWith(this, toQColor(clWhite));
    move(195, 113);
    resize(776, 470);

    PageControl1 = named(new TPageControl(this), "PageControl1");
    PageControl1->alignToClient();
    TabSheet1 = named(PageControl1->addPage(tr("Talvin réflexion")), "TabSheet1");
    TabSheet2 = named(PageControl1->addPage(tr("Graphiques")), "TabSheet2");
    TabSheet3 = named(PageControl1->addPage(tr("Talvin transmission")), "TabSheet3");
    for (TTabSheet *page : {TabSheet1, TabSheet2, TabSheet3})
        fillWith(page, toQColor(clWhite));

    m_rayPages[0] = std::make_unique<RayPage>(*TabSheet1, reflectionPage, calculation, xcentre);
    buildChartTab();
    m_rayPages[1] = std::make_unique<RayPage>(*TabSheet3, transmissionPage, calculation, xcentre);
    listPages();

    std::vector<QWidget *> chain = {PageControl1->tabBar()};
    // Captures chain by reference, so each call extends the one list, and the order of the calls
    // is the order of the Tab key.
    const auto follow = [&chain](const std::vector<QWidget *> &next) { chain.insert(chain.end(), next.begin(), next.end()); };
    follow(m_rayPages[0]->focusChain());
    chain.push_back(Chart1);
    follow(m_rayPages[1]->focusChain());
    // Qt sets the order pair by pair, so each widget is tied to the one before it: for A, B, C the
    // calls are (A, B) and (B, C).
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The chart lists its series from the last ray to the first.
void TForm1::buildChartTab()
{
    Chart1 = named(new TChart(TabSheet2), "Chart1");
    Chart1->setGeometry(6, 3, 752, 428);
    Chart1->setTitle(tr("Talvin en réflexion"));
    m_chartTitle = Chart1->title();
    // Steps of 15 degrees: the angles a student knows.
    Chart1->setBottomAxis(0, chart::lastIncidence, tr("Angle d'incidence (°)"), 15);
    m_chartTab = {TabSheet2, Chart1, {}, QT_TRANSLATE_NOOP("TForm1", "talvin-graphique"), {}, {}};
    // The test comes before the decrement, so three rays give 2, 1, 0 in the body. Written as ray
    // >= 0, the loop would never end, the index being unsigned.
    for (std::size_t ray = optics::rayCount; ray-- > 0;)
        m_chartTab.series[ray] = Chart1->addSeries(diagrams::rayTable[ray].colour);
    // Numbered in the order they were added, so Series1 belongs to the last ray and Series3 to the
    // first.
    Series1 = m_chartTab.series[2];
    Series2 = m_chartTab.series[1];
    Series3 = m_chartTab.series[0];
    m_chartTab.shown.assign(m_chartTab.series.begin(), m_chartTab.series.end());
}
