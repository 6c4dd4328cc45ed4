// SPDX-License-Identifier: GPL-3.0-or-later
#include "talvin1.h"

#include "accessiblenames.h"
#include "chartdescription.h"
#include "diagramdescription.h"
#include "keyfilter.h"
#include "makeraddress.h"
#include "ouvrelien.h"

#include "chart/chartnames.h"
#include "chart/currentangle.h"
#include "chart/quantityselection.h"
#include "chart/readouttext.h"
#include "chart/redraweach.h"
#include "diagrams/orderoverlay.h"

#include "widgets/tapplication.h"
#include "widgets/tbitmap.h"
#include "widgets/tbutton.h"
#include "widgets/tcheckbox.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tradiobutton.h"
#include "widgets/tshape.h"
#include "widgets/tspinedit.h"
#include "widgets/tupdown.h"

#include "optics/errors.h"
#include "optics/numerics.h"

#include <algorithm>

TForm1 *Form1 = nullptr;

namespace {

// Each ray tab's handlers, reflection then transmission.
struct RayTabHandlers
{
    void (TForm1::*calc)(QObject *);
    void (TForm1::*incidenceChange)(QObject *);
    void (TForm1::*leaveCopied)(QObject *);
    void (TForm1::*deviation)(QObject *);
    void (TForm1::*diffraction)(QObject *);
    void (TForm1::*order)(QObject *);
    void (TForm1::*allOrders)(QObject *);
};

const std::array<RayTabHandlers, 2> rayTabHandlers = {{
    {&TForm1::comcalcclick, &TForm1::ontextchange, &TForm1::onlambexit, &TForm1::optdevClick,
     &TForm1::onoptdispclick, &TForm1::onordrechange, &TForm1::ontousordresclick},
    {&TForm1::oncalcclick2, &TForm1::onalpha2change, &TForm1::onlambbexit, &TForm1::onoptdev2click,
     &TForm1::onoptdisp2click, &TForm1::onordre2change, &TForm1::ontousordres2click},
}};

// Whether any field of the target changed.
bool copyParameters(const RayTab &from, const RayTab &to)
{
    const auto source = from.copiedFields();
    const auto target = to.copiedFields();
    bool changed = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        changed = changed || target[i]->text() != source[i]->text();
        target[i]->assignText(source[i]->text());
    }
    return changed;
}

}

TForm1::TForm1()
{
    Form1 = this;
    buildLayout();
    nameTabs();
    prepareOrders();
    buildMainMenu();
    wireEvents();
    nameControls(*this);
    // An error while preparing the window is reported, and start-up goes on.
    widgets::TApplication::instance().runReported([this]() { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::nameTabs()
{
    m_rayTabs = {{
        {&diagrams::reflection, TabSheet1, pic, talvin, QT_TRANSLATE_NOOP("TForm1", "talvin-reflexion"), ntxt, {lambb, lambv, lambr}, alphatxt,
         updown, comcalc, etikincident, {etikbleu, etikvert, etikrouge}, optdev, optdisp, ordre, tousordres, nullptr,
         nullptr},
        {&diagrams::transmission, TabSheet3, pic2, Shape2, QT_TRANSLATE_NOOP("TForm1", "talvin-transmission"), n2txt, {lambb2, lambv2, lambr2},
         alpha2txt, UpDown1, comcalc2, etikincident2, {etikbleu2, etikvert2, etikrouge2}, optdev2, optdisp2, ordre2,
         tousordres2, nullptr, nullptr},
    }};
    // The chart lists its series red, green, blue.
    m_chartTab = {TabSheet2, Chart1, {Series3, Series2, Series1}, QT_TRANSLATE_NOOP("TForm1", "talvin-graphique")};
}

void TForm1::wireEvents()
{
    using namespace std::placeholders;
    const auto notify = [this](void (TForm1::*handler)(QObject *)) {
        return [this, handler](QObject *sender) { (this->*handler)(sender); };
    };

    pic->OnMouseMove = std::bind(&TForm1::onpicmove, this, _1, _2, _3, _4);
    Chart1->ReadoutText = [this](double incidence) {
        const auto &[blue, green, red] = m_chartTab.series;
        return chart::readoutText(incidence, Chart1->legendTexts(), {blue, green, red});
    };
    Image1->OnClick = notify(&TForm1::onmirlakclick);
    for (std::size_t i = 0; i < m_rayTabs.size(); ++i) {
        const RayTab &tab = m_rayTabs[i];
        const RayTabHandlers &handlers = rayTabHandlers[i];
        tab.calc->OnClick = notify(handlers.calc);
        tab.incidence->OnChange = notify(handlers.incidenceChange);
        for (widgets::TEdit *field : tab.fields())
            field->OnKeyPress = std::bind(&TForm1::onKeyPress, this, _1, _2);
        // Every copied field copies its tab when left, so that no typed value
        // is overwritten by a later copy from the other tab.
        for (widgets::TEdit *field : tab.copiedFields())
            field->OnExit = notify(handlers.leaveCopied);
        tab.spin->OnChangingEx = std::bind(&TForm1::onupdownchangeex, this, _1, _2, _3, _4);
        tab.deviation->OnClick = notify(handlers.deviation);
        tab.diffraction->OnClick = notify(handlers.diffraction);
        tab.order->OnChange = notify(handlers.order);
        tab.allOrders->OnClick = notify(handlers.allOrders);
    }
    wirePictureExport();
}

void TForm1::FormCreate(QObject *)
{
    widgets::TCanvas &drawing = pic->canvas();
    drawing.setPenColor(widgets::clWhite);
    drawing.rectangle(0, 0, pic->width(), pic->height());
    graphique();
    Chart1->setLeftAxisTitle(chart::quantityAxisTitle(true));
    chart::showCurrentAngle(*alphatxt, *Chart1);
    Image1->canvas().draw(0, 0, widgets::TBitmap::fromResource(QStringLiteral("mirlak")));
    xcentre = optics::roundToPixel(static_cast<long double>(pic->width()) / 2);
}

// The reflection drawing area lends its size to both diagrams.
diagrams::RayDiagramControls TForm1::diagramControls(const RayTab &tab) const
{
    return {*tab.drawing,  *pic,       *tab.lineDensity,  tab.wavelengths,   *tab.incidence,
            *tab.incidentLabel, tab.rayLabels, *tab.deviation, *tab.order,      *tab.allOrders,
            *tab.orders,   *tab.gratingBar};
}

// The chart always reads the reflection tab's fields.
chart::SweepControls TForm1::sweepControls() const
{
    const RayTab &tab = reflectionTab();
    return {*tab.lineDensity, {tab.wavelengths[0], tab.wavelengths[1], tab.wavelengths[2]}, *tab.deviation,
            *tab.order, *m_chartTab.chart, m_chartTab.series};
}

void TForm1::drawDiagram(const RayTab &tab)
{
    drawDescribedDiagram(*tab.layout, tab, diagramControls(tab), xcentre, calculation);
}

// The chart reads the same fields as the reflection diagram, and follows
// them even where the diagram fails.
void TForm1::comcalcclick(QObject *)
{
    chart::redrawEach({[this]() { drawDiagram(m_rayTabs[0]); }, [this]() { graphique(); }});
}

void TForm1::oncalcclick2(QObject *)
{
    drawDiagram(m_rayTabs[1]);
}

void TForm1::graphique()
{
    sweepDescribed(sweepControls(), calculation);
    titleChart();
}

// The button of the same quantity on the other tab is the twin.
void TForm1::chooseQuantity(std::size_t tab, widgets::TRadioButton *RayTab::*button)
{
    const RayTab &own = m_rayTabs[tab];
    chart::selectQuantity(*(own.*button), *(m_rayTabs[1 - tab].*button), [this, &own]() { drawDiagram(own); },
                          [this]() { graphique(); }, *m_chartTab.chart,
                          chart::quantityAxisTitle(button == &RayTab::deviation));
}

void TForm1::optdevClick(QObject *)
{
    chooseQuantity(0, &RayTab::deviation);
}

void TForm1::onoptdispclick(QObject *)
{
    chooseQuantity(0, &RayTab::diffraction);
}

void TForm1::onoptdev2click(QObject *)
{
    chooseQuantity(1, &RayTab::deviation);
}

void TForm1::onoptdisp2click(QObject *)
{
    chooseQuantity(1, &RayTab::diffraction);
}

// Enter in a wavelength or line-density field does what its tab's Calc
// does; the angle needs nothing more, being recomputed as it is typed.
void TForm1::onKeyPress(QObject *Sender, QChar &Key)
{
    const bool enter = Key == u'\r';
    if (!passesKeyFilter(Key))
        Key = QChar(0);
    if (!enter)
        return;
    for (const RayTab &tab : m_rayTabs) {
        const auto computed = tab.copiedFields();
        if (std::find(computed.begin(), computed.end(), Sender) != computed.end())
            tab.calc->OnClick(tab.calc);
    }
}

void TForm1::onlambexit(QObject *)
{
    copyParameters(m_rayTabs[0], m_rayTabs[1]);
}

// A copy that changes the reflection tab's fields changes the chart's. It
// computes no tab, so a field that does not parse is reported when the tab
// is next computed, the chart as it was until then.
void TForm1::onlambbexit(QObject *)
{
    if (copyParameters(m_rayTabs[1], m_rayTabs[0]))
        sweepChart();
}

void TForm1::sweepChart()
{
    try {
        graphique();
    } catch (const optics::ConversionError &) {
    }
}

// The angle sweeps nothing: the diagram follows it, and the chart marks it
// on the curves as they stand, even where the diagram fails.
void TForm1::ontextchange(QObject *)
{
    chart::redrawEach({[this]() { drawDiagram(m_rayTabs[0]); },
                       [this]() { chart::showCurrentAngle(*alphatxt, *m_chartTab.chart); }});
}

void TForm1::onalpha2change(QObject *Sender)
{
    oncalcclick2(Sender);
}

// Whichever spin button asks, the reflection tab is recomputed before the
// step; the step's own change of text then recomputes the field's tab.
void TForm1::onupdownchangeex(QObject *, bool &, short, widgets::TUpDownDirection)
{
    drawDiagram(m_rayTabs[0]);
}

void TForm1::onpicmove(QObject *, Qt::KeyboardModifiers, int, int)
{
}

void TForm1::onmirlakclick(QObject *)
{
    ouvrelien(QString::fromUtf8(makerAddress));
}
