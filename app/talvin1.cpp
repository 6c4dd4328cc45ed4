#include "talvin1.h"

#include "widgets/tapplication.h"
#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tradiobutton.h"

#include "optics/calcstate.h"
#include "optics/numerics.h"

#include <QImage>

TForm1 *Form1 = nullptr;

TForm1::TForm1()
{
    Form1 = this;
    buildLayout();
    wireEvents();
    // An error while preparing the window is reported, and start-up goes on.
    widgets::TApplication::instance().runReported([this]() { FormCreate(this); });
}

void TForm1::wireEvents()
{
    comcalc->OnClick = [this](QObject *sender) { comcalcclick(sender); };
    comcalc2->OnClick = [this](QObject *sender) { oncalcclick2(sender); };
}

void TForm1::FormCreate(QObject *)
{
    widgets::TCanvas &drawing = pic->canvas();
    drawing.setPenColor(widgets::clWhite);
    drawing.rectangle(0, 0, pic->width(), pic->height());
    graphique();
    Chart1->setLeftAxisTitle(optdev->text());
    Image1->canvas().draw(0, 0, QImage(QStringLiteral(":/mirlak.bmp")));
    optics::calc.xcentre = optics::roundToPixel(static_cast<long double>(pic->width()) / 2);
}

diagrams::RayDiagramControls TForm1::reflectionControls() const
{
    return {*pic, *pic, *ntxt, {lambb, lambv, lambr}, *alphatxt, *etikincident, {etikbleu, etikvert, etikrouge}, *optdev};
}

diagrams::RayDiagramControls TForm1::transmissionControls() const
{
    return {*pic2,        *pic,           *n2txt, {lambb2, lambv2, lambr2}, *alpha2txt,
            *etikincident2, {etikbleu2, etikvert2, etikrouge2}, *optdev2};
}

chart::SweepControls TForm1::sweepControls() const
{
    return {*ntxt, {lambb, lambv, lambr}, *optdev, {Series3, Series2, Series1}};
}

void TForm1::comcalcclick(QObject *)
{
    diagrams::drawRayDiagram(diagrams::reflection, reflectionControls());
}

void TForm1::oncalcclick2(QObject *)
{
    diagrams::drawRayDiagram(diagrams::transmission, transmissionControls());
}

void TForm1::graphique()
{
    chart::sweepIncidence(sweepControls());
}
