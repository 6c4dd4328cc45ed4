// SPDX-License-Identifier: GPL-3.0-or-later
#include "talvin1.h"

#include "layoutstyle.h"
#include "makeraddress.h"
#include "ouvrelien.h"

#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tcheckbox.h"
#include "widgets/tcolor.h"
#include "widgets/tedit.h"
#include "widgets/tgroupbox.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tshape.h"
#include "widgets/tspinedit.h"
#include "widgets/tupdown.h"

#include <QChart>
#include <QCoreApplication>
#include <QTabBar>
#include <QToolButton>

using namespace widgets;

namespace {

template<typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

void fillWith(QWidget *widget, QColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

TLabel *label(QWidget *parent, const char *name, int left, int top, const QString &caption)
{
    auto *control = named(new TLabel(caption, parent), name);
    control->move(left, top);
    return control;
}

TLabel *rayLabel(QWidget *parent, const char *name, int left, int top, TColor colour)
{
    TLabel *control = label(parent, name, left, top, QStringLiteral("0"));
    control->setFont(rayLabelFont());
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    control->setPalette(palette);
    control->adjustSize();
    return control;
}

TEdit *edit(QWidget *parent, const char *name, QRect geometry, const QString &text, const QString &spoken)
{
    auto *control = named(new TEdit(parent), name);
    control->setGeometry(geometry);
    control->setText(text);
    control->setAccessibleName(spoken);
    return control;
}

TEdit *edit(QWidget *parent, const char *name, QRect geometry, const QString &text, const QString &spoken,
            TColor colour)
{
    TEdit *control = edit(parent, name, geometry, text, spoken);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, toQColor(colour));
    control->setPalette(palette);
    return control;
}

TButton *button(QWidget *parent, const char *name, QRect geometry, const QString &caption)
{
    auto *control = named(new TButton(caption, parent), name);
    control->setGeometry(geometry);
    control->setAccessibleName(caption);
    return control;
}

TRadioButton *radio(QWidget *parent, const char *name, QRect geometry, const QString &caption, bool checked)
{
    auto *control = named(new TRadioButton(caption, parent), name);
    control->setGeometry(geometry);
    control->setChecked(checked);
    control->setAccessibleName(caption);
    return control;
}

TUpDown *upDown(QWidget *parent, const char *name, QRect geometry, TEdit *field)
{
    auto *control = named(new TUpDown(parent), name);
    control->setGeometry(geometry);
    control->setRange(0, 90);
    control->upButton()->setAccessibleName(
        QCoreApplication::translate("TForm1", "%1 : augmenter").arg(field->accessibleName()));
    control->downButton()->setAccessibleName(
        QCoreApplication::translate("TForm1", "%1 : diminuer").arg(field->accessibleName()));
    control->setAssociate(field);
    return control;
}

TGroupBox *groupBox(QWidget *parent, const char *name, QRect geometry)
{
    auto *control = named(new TGroupBox(TForm1::tr("Paramètres"), parent), name);
    control->setGeometry(geometry);
    fillWith(control, windowPalette().color(QPalette::Button));
    control->anchorTopRight();
    return control;
}

TShape *shape(QWidget *parent, const char *name, QRect geometry)
{
    auto *control = named(new TShape(parent), name);
    control->setGeometry(geometry);
    return control;
}

QString wavelengthsCaption()
{
    return TForm1::tr("Longueurs d'ondes (nm)");
}

QString densityCaption()
{
    return TForm1::tr("Talvin: traits/mm");
}

// The wavelength fields' colours and spoken names, blue, green, red.
struct WavelengthField
{
    const char *text;
    TColor colour;
    const char *spokenColour;
};
constexpr std::array<WavelengthField, 3> wavelengthFields = {{
    {"450", clAqua, QT_TRANSLATE_NOOP("TForm1", " : bleu")},
    {"550", clLime, QT_TRANSLATE_NOOP("TForm1", " : vert")},
    {"700", clRed, QT_TRANSLATE_NOOP("TForm1", " : rouge")},
}};

}

// A control of a parameter box: the window's member it is, its name and place.
template<typename Control>
struct Placed
{
    Control *TForm1::*member;
    const char *name;
    QRect geometry;
};

// The two tabs' parameter boxes hold the same controls; their places, names,
// the logo and where Calc stands in the tab order differ.
struct ParameterBoxLayout
{
    Placed<TGroupBox> box;
    Placed<TLabel> alphaCaption;
    Placed<TLabel> wavelengthsCaption;
    Placed<TLabel> densityCaption;
    Placed<TImage> logo; // no member on a box without one
    Placed<TEdit> incidence;
    std::array<Placed<TEdit>, 3> wavelengths;
    Placed<TEdit> density;
    Placed<TUpDown> spin;
    Placed<TRadioButton> deviation;
    Placed<TRadioButton> diffraction;
    Placed<TButton> calc;
    bool calcBeforeDensity;
};

// The order control and the check box for all orders, below a tab's
// parameter box.
struct OrderStripLayout
{
    Placed<TSpinEdit> order;
    Placed<TCheckBox> allOrders;
};

namespace {

const ParameterBoxLayout reflectionBox = {
    .box = {&TForm1::GroupBox1, "GroupBox1", {628, 1, 124, 404}},
    .alphaCaption = {&TForm1::Label1, "Label1", {49, 18, 0, 0}},
    .wavelengthsCaption = {&TForm1::Label3, "Label3", {5, 113, 0, 0}},
    .densityCaption = {&TForm1::Label4, "Label4", {18, 241, 0, 0}},
    .logo = {&TForm1::Image1, "Image1", {39, 345, 50, 50}},
    .incidence = {&TForm1::alphatxt, "alphatxt", {43, 37, 38, 21}},
    .wavelengths = {{{&TForm1::lambb, "lambb", {36, 135, 50, 21}},
                     {&TForm1::lambv, "lambv", {36, 170, 50, 21}},
                     {&TForm1::lambr, "lambr", {36, 203, 50, 21}}}},
    .density = {&TForm1::ntxt, "ntxt", {36, 257, 50, 21}},
    .spin = {&TForm1::updown, "updown", {81, 37, 15, 21}},
    .deviation = {&TForm1::optdev, "optdev", {7, 291, 68, 16}},
    .diffraction = {&TForm1::optdisp, "optdisp", {8, 310, 100, 18}},
    .calc = {&TForm1::comcalc, "comcalc", {29, 67, 70, 25}},
    .calcBeforeDensity = true,
};

const ParameterBoxLayout transmissionBox = {
    .box = {&TForm1::GroupBox2, "GroupBox2", {628, 1, 124, 404}},
    .alphaCaption = {&TForm1::Label2, "Label2", {49, 18, 0, 0}},
    .wavelengthsCaption = {&TForm1::Label5, "Label5", {6, 139, 0, 0}},
    .densityCaption = {&TForm1::Label6, "Label6", {19, 263, 0, 0}},
    .logo = {nullptr, nullptr, {}},
    .incidence = {&TForm1::alpha2txt, "alpha2txt", {43, 37, 38, 21}},
    .wavelengths = {{{&TForm1::lambb2, "lambb2", {37, 161, 50, 21}},
                     {&TForm1::lambv2, "lambv2", {37, 196, 50, 21}},
                     {&TForm1::lambr2, "lambr2", {37, 229, 50, 21}}}},
    .density = {&TForm1::n2txt, "n2txt", {37, 279, 50, 21}},
    .spin = {&TForm1::UpDown1, "UpDown1", {81, 37, 15, 21}},
    .deviation = {&TForm1::optdev2, "optdev2", {6, 346, 68, 16}},
    .diffraction = {&TForm1::optdisp2, "optdisp2", {7, 365, 100, 18}},
    .calc = {&TForm1::comcalc2, "comcalc2", {29, 67, 70, 25}},
    .calcBeforeDensity = false,
};

// The order strip lies below the parameter box, in the page's free rows 406
// to 441.
const OrderStripLayout reflectionOrderStrip = {
    .order = {&TForm1::ordre, "ordre", {632, 407, 76, 19}},
    .allOrders = {&TForm1::tousordres, "tousordres", {632, 425, 118, 16}},
};

const OrderStripLayout transmissionOrderStrip = {
    .order = {&TForm1::ordre2, "ordre2", {632, 407, 76, 19}},
    .allOrders = {&TForm1::tousordres2, "tousordres2", {632, 425, 118, 16}},
};

TImage *logo(QWidget *parent, const char *name, QRect geometry)
{
    auto *control = named(new TImage(parent), name);
    control->setGeometry(geometry);
    control->setCursor(Qt::PointingHandCursor);
    control->setLink(TForm1::tr("Ouvrir la page web de l'auteur"), linkTarget(QString::fromUtf8(makerAddress)));
    control->setAutoSize(true);
    control->setTransparent(true);
    // Reached by the keyboard only: a click keeps opening the page.
    control->setFocusPolicy(Qt::TabFocus);
    return control;
}
}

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

    buildReflectionTab();
    const std::vector<QWidget *> reflectionChain = buildParameterBox(TabSheet1, reflectionBox);
    buildChartTab();
    buildTransmissionTab();
    const std::vector<QWidget *> transmissionChain = buildParameterBox(TabSheet3, transmissionBox);
    const std::vector<QWidget *> reflectionOrders = buildOrderStrip(TabSheet1, reflectionOrderStrip);
    const std::vector<QWidget *> transmissionOrders = buildOrderStrip(TabSheet3, transmissionOrderStrip);

    // Each drawing after its box, so that its context menu opens from the
    // keyboard.
    std::vector<QWidget *> chain = {PageControl1->tabBar()};
    chain.insert(chain.end(), reflectionChain.begin(), reflectionChain.end());
    chain.push_back(pic);
    chain.insert(chain.end(), reflectionOrders.begin(), reflectionOrders.end());
    chain.push_back(Chart1);
    chain.insert(chain.end(), transmissionChain.begin(), transmissionChain.end());
    chain.push_back(pic2);
    chain.insert(chain.end(), transmissionOrders.begin(), transmissionOrders.end());
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Children are made in the layout's drawing order: later ones lie over
// earlier ones, and the parameter box, made last, over them all.
void TForm1::buildReflectionTab()
{
    Shape1 = shape(TabSheet1, "Shape1", QRect(189, 405, 224, 17));
    Shape1->setBrush(clMoneyGreen, TShape::BrushStyle::Solid);
    pic = named(new TImage(TabSheet1), "pic");
    pic->setGeometry(2, 6, 600, 400);
    pic->setMouseTracking(true);
    pic->setFocusPolicy(Qt::TabFocus);
    talvin = shape(TabSheet1, "talvin", QRect(189, 405, 224, 17));
    talvin->setBrush(clNavy, TShape::BrushStyle::Vertical);
    etikvert = rayLabel(TabSheet1, "etikvert", 464, 27, clGreen);
    etikrouge = rayLabel(TabSheet1, "etikrouge", 508, 55, clRed);
    etikbleu = rayLabel(TabSheet1, "etikbleu", 491, 38, clBlue);
    etikincident = label(TabSheet1, "etikincident", 87, 15, QStringLiteral("0"));
}

void TForm1::buildChartTab()
{
    Chart1 = named(new TChart(TabSheet2), "Chart1");
    Chart1->setGeometry(6, 3, 752, 428);
    Chart1->setTitle(tr("Talvin en réflexion"));
    m_chartTitle = Chart1->title();
    // Steps of 15 degrees: the angles a student knows.
    Chart1->setBottomAxis(0, chart::lastIncidence, tr("Angle d'incidence (°)"), 15);
    Series1 = Chart1->addSeries(clRed);
    Series2 = Chart1->addSeries(clGreen);
    Series3 = Chart1->addSeries(clBlue);
}

void TForm1::buildTransmissionTab()
{
    pic2 = named(new TImage(TabSheet3), "pic2");
    pic2->setGeometry(10, 5, 600, 432);
    pic2->setFocusPolicy(Qt::TabFocus);
    Shape2 = shape(TabSheet3, "Shape2", QRect(181, 199, 238, 6));
    etikincident2 = label(TabSheet3, "etikincident2", 87, 15, QStringLiteral("0"));
    etikvert2 = rayLabel(TabSheet3, "etikvert2", 464, 27, clGreen);
    etikbleu2 = rayLabel(TabSheet3, "etikbleu2", 491, 38, clBlue);
    etikrouge2 = rayLabel(TabSheet3, "etikrouge2", 508, 55, clRed);
}

// Made in the box's drawing order. Returns the controls that take the focus,
// in their tab order.
std::vector<QWidget *> TForm1::buildParameterBox(TTabSheet *page, const ParameterBoxLayout &layout)
{
    TGroupBox *box = this->*layout.box.member = groupBox(page, layout.box.name, layout.box.geometry);

    const auto caption = [&](const Placed<TLabel> &placed, const QString &text) {
        this->*placed.member = label(box, placed.name, placed.geometry.left(), placed.geometry.top(), text);
    };
    caption(layout.alphaCaption, QStringLiteral("alpha"));
    caption(layout.wavelengthsCaption, wavelengthsCaption());
    caption(layout.densityCaption, densityCaption());
    if (layout.logo.member)
        this->*layout.logo.member = logo(box, layout.logo.name, layout.logo.geometry);

    const auto field = [&](const Placed<TEdit> &placed, const QString &text, const QString &spoken) {
        return this->*placed.member = edit(box, placed.name, placed.geometry, text, spoken);
    };
    TEdit *incidence = field(layout.incidence, QStringLiteral("0"), QStringLiteral("alpha"));
    std::vector<QWidget *> chain = {incidence};
    for (std::size_t i = 0; i < wavelengthFields.size(); ++i) {
        const WavelengthField &shown = wavelengthFields[i];
        const Placed<TEdit> &placed = layout.wavelengths[i];
        chain.push_back(this->*placed.member = edit(box, placed.name, placed.geometry, QString::fromLatin1(shown.text),
                                                    wavelengthsCaption() + tr(shown.spokenColour),
                                                    shown.colour));
    }
    const auto calc = [&]() {
        chain.push_back(this->*layout.calc.member = button(box, layout.calc.name, layout.calc.geometry,
                                                           tr("Calc")));
    };
    if (layout.calcBeforeDensity)
        calc();
    chain.push_back(field(layout.density, QStringLiteral("1200"), densityCaption()));
    this->*layout.spin.member = upDown(box, layout.spin.name, layout.spin.geometry, incidence);
    chain.push_back(this->*layout.deviation.member = radio(box, layout.deviation.name, layout.deviation.geometry,
                                                           tr("Déviation"), true));
    chain.push_back(this->*layout.diffraction.member = radio(box, layout.diffraction.name,
                                                             layout.diffraction.geometry,
                                                             tr("Angle dispersion"), false));
    if (layout.logo.member)
        chain.push_back(this->*layout.logo.member);
    if (!layout.calcBeforeDensity)
        calc();
    return chain;
}

// Made after everything else on the page. Returns the controls that take
// the focus, in their tab order.
std::vector<QWidget *> TForm1::buildOrderStrip(TTabSheet *page, const OrderStripLayout &layout)
{
    auto *order = this->*layout.order.member = named(new TSpinEdit(page), layout.order.name);
    order->setGeometry(layout.order.geometry);
    order->setRange(-optics::highestOrder, optics::highestOrder);
    order->setValue(optics::firstOrder);
    order->setPrefix(tr("ordre "));
    order->setAccessibleName(tr("Ordre de diffraction"));
    auto *allOrders = this->*layout.allOrders.member = named(new TCheckBox(tr("tous les ordres"), page),
                                                             layout.allOrders.name);
    allOrders->setGeometry(layout.allOrders.geometry);
    allOrders->setAccessibleName(tr("tous les ordres"));
    return {order, allOrders};
}
