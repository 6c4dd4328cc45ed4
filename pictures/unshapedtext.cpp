// SPDX-License-Identifier: GPL-3.0-or-later
#include "unshapedtext.h"

#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QWidget>

namespace pictures {

namespace {

QFont unshaped(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

// The chart's fonts in a fixed order: its title, its legend, then each
// axis's title and labels.
QList<QFont> fontsOf(const QChart &chart)
{
    QList<QFont> fonts{chart.titleFont(), chart.legend()->font()};
    for (const QAbstractAxis *axis : chart.axes())
        fonts << axis->titleFont() << axis->labelsFont();
    return fonts;
}

void setFonts(QChart &chart, const QList<QFont> &fonts, QFont (*change)(QFont))
{
    chart.setTitleFont(change(fonts[0]));
    chart.legend()->setFont(change(fonts[1]));
    qsizetype next = 2;
    for (QAbstractAxis *axis : chart.axes()) {
        axis->setTitleFont(change(fonts[next++]));
        axis->setLabelsFont(change(fonts[next++]));
    }
}

QFont unchanged(QFont font)
{
    return font;
}

}

UnshapedText::UnshapedText(QWidget *page)
    : m_page(page)
    , m_pageHadFont(page->testAttribute(Qt::WA_SetFont))
    , m_pageFont(page->font())
{
    // Set on the page, the strategy reaches every control on it that does
    // not choose its own.
    page->setFont(unshaped(m_pageFont));
    for (QChartView *view : page->findChildren<QChartView *>()) {
        QChart *chart = view->chart();
        m_charts.append({chart, fontsOf(*chart)});
        setFonts(*chart, m_charts.back().second, unshaped);
    }
}

UnshapedText::~UnshapedText()
{
    for (const auto &[chart, fonts] : m_charts)
        setFonts(*chart, fonts, unchanged);
    m_page->setFont(m_pageHadFont ? m_pageFont : QFont());
}

}
