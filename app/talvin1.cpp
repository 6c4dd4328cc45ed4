// SPDX-License-Identifier: GPL-3.0-or-later
#include "talvin1.h"

#include "keyfilter.h"
#include "makeraddress.h"
#include "ouvrelien.h"

#include "chart/quantityselection.h"

#include "widgets/tapplication.h"
#include "widgets/tbitmap.h"
#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tradiobutton.h"
#include "widgets/tupdown.h"

#include "optics/calcstate.h"
#include "optics/numerics.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1()
{
    Form1 = this;
    buildLayout();
    buildMainMenu();
    wireEvents();
    // An error while preparing the window is reported, and start-up goes on.
    widgets::TApplication::instance().runReported([this]() { FormCreate(this); });
}

void TForm1::wireEvents()
{
    using namespace std::placeholders;
    const auto notify = [this](void (TForm1::*handler)(QObject *)) {
        return [this, handler](QObject *sender) { (this->*handler)(sender); };
    };

    pic->OnMouseMove = std::bind(&TForm1::onpicmove, this, _1, _2, _3, _4);
    Image1->OnClick = notify(&TForm1::onmirlakclick);
    comcalc->OnClick = notify(&TForm1::comcalcclick);
    comcalc2->OnClick = notify(&TForm1::oncalcclick2);
    alphatxt->OnChange = notify(&TForm1::ontextchange);
    alpha2txt->OnChange = notify(&TForm1::onalpha2change);
    for (widgets::TEdit *field : {alphatxt, lambb, lambv, lambr, ntxt, alpha2txt, lambb2, lambv2, lambr2, n2txt})
        field->OnKeyPress = std::bind(&TForm1::onKeyPress, this, _1, _2);
    // Every copied field copies its tab when left, so that no typed value
    // is overwritten by a later copy from the other tab.
    for (widgets::TEdit *field : {lambb, lambv, lambr, ntxt})
        field->OnExit = notify(&TForm1::onlambexit);
    for (widgets::TEdit *field : {lambb2, lambv2, lambr2, n2txt})
        field->OnExit = notify(&TForm1::onlambbexit);
    for (widgets::TUpDown *spin : {updown, UpDown1})
        spin->OnChangingEx = std::bind(&TForm1::onupdownchangeex, this, _1, _2, _3, _4);
    optdev->OnClick = notify(&TForm1::optdevClick);
    optdisp->OnClick = notify(&TForm1::onoptdispclick);
    optdev2->OnClick = notify(&TForm1::onoptdev2click);
    optdisp2->OnClick = notify(&TForm1::onoptdisp2click);
    wirePictureExport();
}

void TForm1::FormCreate(QObject *)
{
    widgets::TCanvas &drawing = pic->canvas();
    drawing.setPenColor(widgets::clWhite);
    drawing.rectangle(0, 0, pic->width(), pic->height());
    graphique();
    Chart1->setLeftAxisTitle(optdev->text());
    Image1->canvas().draw(0, 0, widgets::TBitmap::fromResource(QStringLiteral("mirlak")));
    optics::calc.xcentre = optics::roundToPixel(static_cast<long double>(pic->width()) / 2);
}

RayTab TForm1::reflectionTab() const
{
    return {pic,     ntxt,         {lambb, lambv, lambr},          alphatxt, updown, comcalc, etikincident,
            {etikbleu, etikvert, etikrouge}, optdev, optdisp};
}

RayTab TForm1::transmissionTab() const
{
    return {pic2,     n2txt,          {lambb2, lambv2, lambr2},          alpha2txt, UpDown1, comcalc2, etikincident2,
            {etikbleu2, etikvert2, etikrouge2}, optdev2, optdisp2};
}

// The reflection drawing area lends its size to both diagrams.
diagrams::RayDiagramControls TForm1::diagramControls(const RayTab &tab) const
{
    return {*tab.drawing,      *pic, *tab.lineDensity, tab.wavelengths, *tab.incidence, *tab.incidentLabel,
            tab.rayLabels, *tab.deviation};
}

chart::SweepControls TForm1::sweepControls() const
{
    return {*ntxt, {lambb, lambv, lambr}, *optdev, {Series3, Series2, Series1}};
}

void TForm1::comcalcclick(QObject *)
{
    diagrams::drawRayDiagram(diagrams::reflection, diagramControls(reflectionTab()), optics::calc);
}

void TForm1::oncalcclick2(QObject *)
{
    diagrams::drawRayDiagram(diagrams::transmission, diagramControls(transmissionTab()), optics::calc);
}

void TForm1::graphique()
{
    chart::sweepIncidence(sweepControls(), optics::calc);
}

void TForm1::optdevClick(QObject *)
{
    chart::selectQuantity(*optdev, *optdev2, [this]() { comcalcclick(optdev); }, [this]() { graphique(); }, *Chart1);
}

void TForm1::onoptdispclick(QObject *)
{
    chart::selectQuantity(*optdisp, *optdisp2, [this]() { comcalcclick(optdisp); }, [this]() { graphique(); }, *Chart1);
}

void TForm1::onoptdev2click(QObject *)
{
    chart::selectQuantity(*optdev2, *optdev, [this]() { oncalcclick2(optdev2); }, [this]() { graphique(); }, *Chart1);
}

void TForm1::onoptdisp2click(QObject *)
{
    chart::selectQuantity(*optdisp2, *optdisp, [this]() { oncalcclick2(optdisp2); }, [this]() { graphique(); }, *Chart1);
}

void TForm1::onKeyPress(QObject *, QChar &Key)
{
    if (!passesKeyFilter(Key))
        Key = QChar(0);
}

void TForm1::onlambexit(QObject *)
{
    lambb2->assignText(lambb->text());
    lambv2->assignText(lambv->text());
    lambr2->assignText(lambr->text());
    n2txt->assignText(ntxt->text());
}

void TForm1::onlambbexit(QObject *)
{
    lambb->assignText(lambb2->text());
    lambv->assignText(lambv2->text());
    lambr->assignText(lambr2->text());
    ntxt->assignText(n2txt->text());
}

void TForm1::ontextchange(QObject *Sender)
{
    comcalcclick(Sender);
}

void TForm1::onalpha2change(QObject *Sender)
{
    oncalcclick2(Sender);
}

// Whichever spin button asks, the reflection tab is recomputed before the
// step; the step's own change of text then recomputes the field's tab.
void TForm1::onupdownchangeex(QObject *Sender, bool &, short, widgets::TUpDownDirection)
{
    comcalcclick(Sender);
}

void TForm1::onpicmove(QObject *, Qt::KeyboardModifiers, int, int)
{
}

void TForm1::onmirlakclick(QObject *)
{
    ouvrelien(QString::fromUtf8(makerAddress));
}
