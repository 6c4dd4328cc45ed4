// SPDX-License-Identifier: GPL-3.0-or-later
#include "talvin1.h"

#include "accessiblenames.h"
#include "appsettings.h"
#include "makeraddress.h"
#include "ouvrelien.h"
#include "recompute.h"

#include "chart/chartnames.h"
#include "chart/currentangle.h"
#include "widgets/tapplication.h"
#include "widgets/tbitmap.h"
#include "widgets/tbutton.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"

#include "optics/numerics.h"

#include <algorithm>

// Assembles the main window and passes its events on. The constructor's steps build on one
// another, from bare controls to a first drawing, and end by recording the starting values.
// Handlers of the ray pages forward to element 0 for reflection or 1 for transmission. The chart
// is recomputed in graphique, which both ray pages also receive as a callback.
TForm1 *Form1 = nullptr;

// buildLayout must precede nameAliases, which copies the pointers it makes, and nameAliases must
// precede linkPages and wireEvents, which dereference pic.
TForm1::TForm1()
{
    Form1 = this;
    trueColours = rememberedTrueColours();
    buildLayout();
    nameAliases();
    linkPages();
    buildMainMenu();
    listPages();
    wireEvents();
    nameControls(reflectionTab(), transmissionTab(), *PageControl1, *TabSheet2);
    // An error while preparing the window is reported, and start-up goes on.
    widgets::TApplication::instance().runReported([this]() { FormCreate(this); });
    // Taken last, so that it holds what the controls show once FormCreate has run.
    m_startingValues = setup();
}

TForm1::~TForm1() = default;

// Copies pointers, not controls: an alias and its RayPage member lead to the same object, but
// reassigning one later would not move the other.
void TForm1::nameAliases()
{
    const RayPage &reflection = reflectionTab();
    pic = reflection.drawing;
    talvin = reflection.gratingBar;
    GroupBox1 = reflection.parameterBox;
    Label3 = reflection.wavelengthsCaption;
    alphatxt = reflection.incidence;
    lambb = reflection.wavelengths[0];
    lambv = reflection.wavelengths[1];
    lambr = reflection.wavelengths[2];
    comcalc = reflection.calc;
    ntxt = reflection.lineDensity;
    updown = reflection.spin;
    optdev = reflection.deviation;
    optdisp = reflection.diffraction;
    etikincident = reflection.incidentLabel;
    etikbleu = reflection.rayLabels[0];
    etikvert = reflection.rayLabels[1];
    etikrouge = reflection.rayLabels[2];
    Image1 = reflection.logo;
    ordre = reflection.order;
    tousordres = reflection.allOrders;

    const RayPage &transmission = transmissionTab();
    pic2 = transmission.drawing;
    Shape2 = transmission.gratingBar;
    GroupBox2 = transmission.parameterBox;
    alpha2txt = transmission.incidence;
    lambb2 = transmission.wavelengths[0];
    lambv2 = transmission.wavelengths[1];
    lambr2 = transmission.wavelengths[2];
    comcalc2 = transmission.calc;
    n2txt = transmission.lineDensity;
    UpDown1 = transmission.spin;
    optdev2 = transmission.deviation;
    optdisp2 = transmission.diffraction;
    etikincident2 = transmission.incidentLabel;
    etikbleu2 = transmission.rayLabels[0];
    ordre2 = transmission.order;
    tousordres2 = transmission.allOrders;
}

// The reflection drawing area lends its size to both diagrams.
void TForm1::linkPages()
{
    // The link is mutual, so both ray pages and the chart page have to exist before the first
    // call.
    m_rayPages[0]->link(*m_rayPages[1], *pic, *m_chartPage, [this]() { graphique(); });
    m_rayPages[1]->link(*m_rayPages[0], *pic, *m_chartPage, [this]() { graphique(); });
}

void TForm1::wireEvents()
{
    using namespace std::placeholders;
    // Without tracking, Qt delivers mouse moves only while a button is held down.
    pic->setMouseTracking(true);
    pic->OnMouseMove = std::bind(&TForm1::onpicmove, this, _1, _2, _3, _4);
    Image1->OnClick = [this](QObject *sender) { onmirlakclick(sender); };
}

// Runs inside the constructor's runReported, so an exception in one step skips the steps after it
// while the window still gets built.
void TForm1::FormCreate(QObject *)
{
    widgets::TCanvas &drawing = pic->canvas();
    drawing.setPenColor(widgets::clWhite);
    drawing.rectangle(0, 0, pic->width(), pic->height());
    graphique();
    m_chartPage->setLeftAxisTitle(chart::quantityAxisTitle(optics::Quantity::Deviation));
    m_chartPage->setMarkedX(chart::currentAngle(*alphatxt));
    Image1->canvas().draw(0, 0, widgets::TBitmap::fromResource(QStringLiteral("mirlak")));
    // The cast keeps the half of an odd width: 301 gives 150.5 to round, where integer division
    // would already have cut it to 150.
    xcentre = optics::roundToPixel(static_cast<long double>(pic->width()) / 2);
}

// The chart always reads the fields of the page that feeds it.
chart::SweepControls TForm1::sweepControls()
{
    const RayPage &tab = reflectionTab();
    // An array of TEdit pointers does not convert to one of const TEdit pointers, although each
    // element does, hence the copy element by element.
    optics::PerRay<const widgets::TEdit *> wavelengths;
    std::copy(tab.wavelengths.begin(), tab.wavelengths.end(), wavelengths.begin());
    return {*tab.lineDensity, wavelengths, *tab.deviation, *tab.order, *tab.source};
}

void TForm1::comcalcclick(QObject *)
{
    m_rayPages[0]->onCalc();
}

void TForm1::oncalcclick2(QObject *)
{
    m_rayPages[1]->onCalc();
}

// Takes its inputs afresh from the controls at each call, so callers change a field or trueColours
// first and then call this without arguments.
void TForm1::graphique()
{
    recomputeSweep(sweepControls(), *m_chartPage, calculation, trueColours);
    titleChart();
}

void TForm1::onlambexit(QObject *)
{
    m_rayPages[0]->onLeaveCopied();
}

// Serves the transmission page; onlambexit, one letter shorter, serves the reflection page.
void TForm1::onlambbexit(QObject *)
{
    m_rayPages[1]->onLeaveCopied();
}

void TForm1::ontextchange(QObject *)
{
    m_rayPages[0]->onIncidenceChange();
}

void TForm1::onpicmove(QObject *, Qt::KeyboardModifiers, int, int)
{
}

void TForm1::onmirlakclick(QObject *)
{
    ouvrelien(QString::fromUtf8(makerAddress));
}
