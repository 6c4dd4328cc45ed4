// SPDX-License-Identifier: GPL-3.0-or-later
#include "talvin1.h"

#include "layoutstyle.h"

#include "chart/readouttext.h"
#include "widgets/tchart.h"
#include "widgets/tcolor.h"
#include "widgets/tpagecontrol.h"

#include <QTabBar>

#include <algorithm>

using namespace widgets;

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

    m_rayPages[0] = std::make_unique<RayPage>(*TabSheet1, reflectionPage, calculation, xcentre, trueColours);
    buildChartTab();
    m_rayPages[1] = std::make_unique<RayPage>(*TabSheet3, transmissionPage, calculation, xcentre, trueColours);

    std::vector<QWidget *> chain = {PageControl1->tabBar()};
    const auto follow = [&chain](const std::vector<QWidget *> &next) { chain.insert(chain.end(), next.begin(), next.end()); };
    follow(m_rayPages[0]->focusChain());
    follow(m_rayPages[1]->focusChain());
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// The chart page is made when first shown; its chart then takes its place
// in the tab order, between the two ray pages.
void TForm1::buildChartTab()
{
    m_chartPage = std::make_unique<ChartPage>(*TabSheet2, [this]() { chartMade(); });
    TabSheet2->OnShow = [this](QObject *) { ensurePageMade(TabSheet2); };
}

void TForm1::chartMade()
{
    Chart1 = m_chartPage->madeChart();
    Series1 = m_chartPage->series[2];
    Series2 = m_chartPage->series[1];
    Series3 = m_chartPage->series[0];
    QWidget::setTabOrder(m_rayPages[0]->focusChain().back(), Chart1);
    QWidget::setTabOrder(Chart1, m_rayPages[1]->focusChain().front());
    Chart1->ReadoutText = [this](double incidence) {
        return chart::readoutText(incidence, Chart1->legendTexts(), m_chartPage->readSeries());
    };
    const auto page = std::find_if(m_pages.begin(), m_pages.end(),
                                   [this](const WindowPage &entry) { return entry.sheet == TabSheet2; });
    page->pictured = Chart1;
    page->menu = &Chart1->PictureMenu;
    wirePictureMenu(*page);
}

void TForm1::ensurePageMade(const widgets::TTabSheet *sheet)
{
    if (sheet == m_chartPage->page)
        m_chartPage->chart();
}
