// SPDX-License-Identifier: GPL-3.0-or-later
// The two ray pages' rows, and a ray page's controls made from its row in
// the page's drawing order: later ones lie over earlier ones, the parameter
// box over the drawing, the order strip last.
#include "raypage.h"

#include "incidencedrag.h"
#include "layoutstyle.h"
#include "lightsourcenames.h"
#include "makeraddress.h"
#include "ouvrelien.h"
#include "rayworkingview.h"

#include "diagrams/orderoverlay.h"
#include "diagrams/raycolours.h"
#include "diagrams/raydiagram.h"
#include "diagrams/raytable.h"
#include "optics/wholenumber.h"
#include "widgets/tbutton.h"
#include "widgets/tcheckbox.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/tgroupbox.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tshape.h"
#include "widgets/tspinedit.h"
#include "widgets/tupdown.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QToolButton>

using namespace widgets;

namespace {

// Makes the controls of a ray page from its row of names and places. Small helpers each make one
// control; the constructor runs three build steps with them, then adds the order overlay, the
// working view and the drag, and wires the handlers last. Creation order sets which control lies
// on top, while m_focusChain, filled along the way, separately records the tab order. Names and
// places come from the row, but starting texts and ranges are set in the code.
TLabel *label(QWidget *parent, const PlacedControl &placed, const QString &caption)
{
    auto *control = named(new TLabel(caption, parent), placed.name);
    control->move(placed.geometry.topLeft());
    return control;
}

// In the colour of the wavelength its field starts with, with true colours.
TLabel *rayLabel(QWidget *parent, const char *name, std::size_t index, bool trueColours)
{
    const diagrams::RayKind &ray = diagrams::rayTable[index];
    TLabel *control = label(parent, {name, QRect(ray.labelLeft, ray.labelTop, 0, 0)}, QStringLiteral("0"));
    control->setFont(rayLabelFont());
    // The wavelength comes from the table, not from the field, since the labels are made before
    // the fields.
    const float lambda = float(optics::parseWholeNumber(ray.wavelength));
    control->setFontColour(diagrams::rayColour(index, lambda, trueColours));
    control->adjustSize();
    return control;
}

TEdit *edit(QWidget *parent, const PlacedControl &placed, const QString &text, const QString &spoken)
{
    auto *control = named(new TEdit(parent), placed.name);
    control->setGeometry(placed.geometry);
    control->setText(text);
    control->setAccessibleName(spoken);
    return control;
}

TEdit *edit(QWidget *parent, const PlacedControl &placed, const QString &text, const QString &spoken, TColor colour)
{
    TEdit *control = edit(parent, placed, text, spoken);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, toQColor(colour));
    control->setPalette(palette);
    return control;
}

TButton *button(QWidget *parent, const PlacedControl &placed, const QString &caption)
{
    auto *control = named(new TButton(caption, parent), placed.name);
    control->setGeometry(placed.geometry);
    control->setAccessibleName(caption);
    return control;
}

TRadioButton *radio(QWidget *parent, const PlacedControl &placed, const QString &caption, bool checked)
{
    auto *control = named(new TRadioButton(caption, parent), placed.name);
    control->setGeometry(placed.geometry);
    control->setChecked(checked);
    control->setAccessibleName(caption);
    return control;
}

// The field must have its accessible name already, since the two buttons are named from it: a
// field named "alpha" gives "alpha : augmenter" and "alpha : diminuer".
TUpDown *upDown(QWidget *parent, const PlacedControl &placed, TEdit *field)
{
    auto *control = named(new TUpDown(parent), placed.name);
    control->setGeometry(placed.geometry);
    control->setRange(0, 90);
    control->upButton()->setAccessibleName(
        QCoreApplication::translate("TForm1", "%1 : augmenter").arg(field->accessibleName()));
    control->downButton()->setAccessibleName(
        QCoreApplication::translate("TForm1", "%1 : diminuer").arg(field->accessibleName()));
    control->setAssociate(field);
    return control;
}

TComboBox *sourceChoice(QWidget *parent, const PlacedControl &placed)
{
    auto *control = named(new TComboBox(parent), placed.name);
    control->setGeometry(placed.geometry);
    // Items go in the order of optics::sources, so a chosen index is also an index into that
    // array. The caption relies on this, and onSource takes index 0 for the source that leaves the
    // wavelength fields enabled.
    for (const optics::LightSource source : optics::sources)
        control->addItem(lightSourceName(source));
    control->setAccessibleName(QCoreApplication::translate("TForm1", "Source de lumière"));
    return control;
}

TShape *shape(QWidget *parent, const PlacedControl &placed)
{
    auto *control = named(new TShape(parent), placed.name);
    control->setGeometry(placed.geometry);
    return control;
}

TImage *logoOf(QWidget *parent, const PlacedControl &placed)
{
    auto *control = named(new TImage(parent), placed.name);
    control->setGeometry(placed.geometry);
    control->setCursor(Qt::PointingHandCursor);
    control->setLink(QCoreApplication::translate("TForm1", "Ouvrir la page web de l'auteur"),
                     linkTarget(QString::fromUtf8(makerAddress)));
    control->setAutoSize(true);
    control->setTransparent(true);
    // Reached by the keyboard only: a click keeps opening the page.
    control->setFocusPolicy(Qt::TabFocus);
    return control;
}

// Drawn here: the style's own media icons are read from files whose format
// Qt guesses, which loads every image plug-in before the first frame.
QIcon sweepIcon(bool running)
{
    // At a ratio of 2, 24 pixels make 12 units a side, and the shapes are given in those units:
    // the square runs from 2.5 to 9.5, centred on 6.
    QPixmap pixmap(24, 24);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    if (running)
        painter.drawRect(QRectF(2.5, 2.5, 7, 7));
    else
        painter.drawPolygon(QPolygonF({QPointF(3, 1.5), QPointF(10.5, 6), QPointF(3, 10.5)}));
    return QIcon(pixmap);
}

}

// Labels stand in drawing order, each with its ray's index, but the wavelength fields are placed
// by index alone, so their entries must stay blue, green, red. The shape under the grating and the
// bar over it share one rectangle, so a change to one place needs the same in the other. The box
// ends at 1 + 404 = 405, just above the order strip at 407.
const RayPageRow reflectionPage = {
    .diagram = &diagrams::reflection,
    .pictureName = QT_TRANSLATE_NOOP("TForm1", "talvin-reflexion"),
    .feedsChart = true,
    .gratingBackground = {"Shape1", {189, 405, 224, 17}},
    .gratingBackgroundBrush = {widgets::clMoneyGreen, TShape::BrushStyle::Solid},
    .drawing = {"pic", {2, 6, 600, 400}},
    .gratingBar = {"talvin", {189, 405, 224, 17}},
    .gratingBarBrush = ShapeBrush{widgets::clNavy, TShape::BrushStyle::Vertical},
    .incidentLabelAt = {87, 15},
    .labels = {{{"etikvert", 1}, {"etikrouge", 2}, {"etikbleu", 0}, {"etikincident", std::nullopt}}},
    .box = {"GroupBox1", {628, 1, 124, 404}},
    .incidenceCaption = {"Label1", {49, 18, 0, 0}},
    .wavelengthsCaption = {"Label3", {5, 113, 0, 0}},
    .densityCaption = {"Label4", {18, 241, 0, 0}},
    .logo = {"Image1", {39, 345, 50, 50}},
    .incidence = {"alphatxt", {43, 37, 38, 21}},
    .wavelengths = {{{"lambb", {36, 135, 50, 21}}, {"lambv", {36, 170, 50, 21}}, {"lambr", {36, 203, 50, 21}}}},
    .source = {"source", {4, 92, 116, 20}},
    .lineDensity = {"ntxt", {36, 257, 50, 21}},
    .spin = {"updown", {81, 37, 15, 21}},
    .deviation = {"optdev", {7, 291, 68, 16}},
    .diffraction = {"optdisp", {8, 310, 100, 18}},
    .calc = {"comcalc", {29, 67, 70, 25}},
    .calcBeforeDensity = true,
    .order = {"ordre", {632, 407, 76, 19}},
    .allOrders = {"tousordres", {632, 425, 118, 16}},
    .animate = {"animer", {712, 407, 38, 18}},
    .orderCaptionAt = {8, 384},
};

// A null name stands for a control this page goes without, here the shape under the grating and
// the logo, whose pointers stay null. Only one of the two rows may set feedsChart: on a page
// without it, onSpinChanging draws the twin as the page the chart reads.
const RayPageRow transmissionPage = {
    .diagram = &diagrams::transmission,
    .pictureName = QT_TRANSLATE_NOOP("TForm1", "talvin-transmission"),
    .feedsChart = false,
    .gratingBackground = {nullptr, {}},
    .gratingBackgroundBrush = {},
    .drawing = {"pic2", {10, 5, 600, 432}},
    .gratingBar = {"Shape2", {181, 199, 238, 6}},
    .gratingBarBrush = std::nullopt,
    .incidentLabelAt = {87, 15},
    .labels = {{{"etikincident2", std::nullopt}, {"etikvert2", 1}, {"etikbleu2", 0}, {"etikrouge2", 2}}},
    .box = {"GroupBox2", {628, 1, 124, 404}},
    .incidenceCaption = {"Label2", {49, 18, 0, 0}},
    .wavelengthsCaption = {"Label5", {6, 139, 0, 0}},
    .densityCaption = {"Label6", {19, 263, 0, 0}},
    .logo = {nullptr, {}},
    .incidence = {"alpha2txt", {43, 37, 38, 21}},
    .wavelengths = {{{"lambb2", {37, 161, 50, 21}}, {"lambv2", {37, 196, 50, 21}}, {"lambr2", {37, 229, 50, 21}}}},
    .source = {"source2", {4, 108, 116, 20}},
    .lineDensity = {"n2txt", {37, 279, 50, 21}},
    .spin = {"UpDown1", {81, 37, 15, 21}},
    .deviation = {"optdev2", {6, 346, 68, 16}},
    .diffraction = {"optdisp2", {7, 365, 100, 18}},
    .calc = {"comcalc2", {29, 67, 70, 25}},
    .calcBeforeDensity = false,
    .order = {"ordre2", {632, 407, 76, 19}},
    .allOrders = {"tousordres2", {632, 425, 118, 16}},
    .animate = {"animer2", {712, 407, 38, 18}},
    .orderCaptionAt = {16, 416},
};

// Keeps references to the row, the state, xcentre and trueColours, so all four must outlive the
// page. Neither draw nor the handlers may run before link: the twin, chart and dimensions pointers
// are null until then.
RayPage::RayPage(TTabSheet &sheet, const RayPageRow &pageRow, optics::CalcState &state, const std::int32_t &xcentre,
                 const bool &trueColours)
    : row(pageRow)
    , page(&sheet)
    , m_state(state)
    , m_xcentre(xcentre)
    , m_trueColours(trueColours)
{
    // Made before the box, so that the box is stacked over it. It adds nothing to the focus chain,
    // which runs box, drawing, order strip.
    buildDrawing();
    buildParameterBox();
    // Each drawing after its box, so that its context menu opens from the
    // keyboard.
    m_focusChain.push_back(drawing);
    buildOrderStrip();
    orders = std::make_unique<diagrams::OrderOverlay>(sheet, *drawing, *parameterBox, rayLabelFont(), row.orderCaptionAt);
    working = new RayWorkingView(*drawing, rayLabels);
    drag = new IncidenceDrag(*this);
    // Last, so that the texts, order and checks set while building call none of the page's
    // handlers.
    wireEvents();
}

// Defined here, where OrderOverlay is a complete type: the header only declares it, and the
// unique_ptr needs the whole type to delete it.
RayPage::~RayPage() = default;

void RayPage::buildDrawing()
{
    if (row.gratingBackground.name) {
        gratingBackground = shape(page, row.gratingBackground);
        gratingBackground->setBrush(row.gratingBackgroundBrush.colour, row.gratingBackgroundBrush.style);
    }
    drawing = named(new TImage(page), row.drawing.name);
    drawing->setGeometry(row.drawing.geometry);
    drawing->setFocusPolicy(Qt::TabFocus);
    gratingBar = shape(page, row.gratingBar);
    // Without a brush in the row, as on the transmission page, the bar keeps the one TShape starts
    // with.
    if (row.gratingBarBrush)
        gratingBar->setBrush(row.gratingBarBrush->colour, row.gratingBarBrush->style);
    for (const DrawingLabel &made : row.labels) {
        // With more rays than the row names, the spare slots hold neither name nor ray. Without
        // this test such a slot would be made into a second incident label and replace the first:
        // four rays give five slots, four of them named.
        if (!made.name)
            continue;
        if (made.ray)
            rayLabels[*made.ray] = rayLabel(page, made.name, *made.ray, m_trueColours);
        else
            incidentLabel = label(page, {made.name, QRect(row.incidentLabelAt, QSize())}, QStringLiteral("0"));
    }
    // Fills the gaps, so that rayLabels holds no null when it is handed to the working view and
    // the diagram.
    for (std::size_t ray = 0; ray < optics::rayCount; ++ray) {
        if (!rayLabels[ray])
            rayLabels[ray] = rayLabel(page, nullptr, ray, m_trueColours);
    }
}

// Made in the box's drawing order, the focus chain in its tab order.
void RayPage::buildParameterBox()
{
    parameterBox = named(new TGroupBox(tr("Paramètres"), page), row.box.name);
    parameterBox->setGeometry(row.box.geometry);
    fillWith(parameterBox, windowPalette().color(QPalette::Button));
    parameterBox->anchorTopRight();

    const QString wavelengthsText = tr("Longueurs d'ondes (nm)");
    const QString densityText = tr("Talvin: traits/mm");
    incidenceCaption = label(parameterBox, row.incidenceCaption, QStringLiteral("alpha"));
    wavelengthsCaption = label(parameterBox, row.wavelengthsCaption, wavelengthsText);
    densityCaption = label(parameterBox, row.densityCaption, densityText);
    if (row.logo.name)
        logo = logoOf(parameterBox, row.logo);

    incidence = edit(parameterBox, row.incidence, QStringLiteral("0"), QStringLiteral("alpha"));
    m_focusChain.push_back(incidence);
    m_focusChain.push_back(source = sourceChoice(parameterBox, row.source));
    for (std::size_t ray = 0; ray < optics::rayCount; ++ray) {
        const diagrams::RayKind &shown = diagrams::rayTable[ray];
        // A ray the row does not name still gets its field, with an empty rectangle, since fields
        // and copiedFields hand out one for each ray.
        m_focusChain.push_back(wavelengths[ray] = edit(parameterBox, row.wavelengths[ray],
                                                       QString::fromLatin1(shown.wavelength),
                                                       wavelengthsText + tr(shown.spokenColour), shown.fieldColour));
    }
    // Calc is made at one of two points, which sets its place in the focus chain: before the line
    // density on the reflection page, after the two quantity buttons on the transmission page.
    const auto makeCalc = [this]() { m_focusChain.push_back(calc = button(parameterBox, row.calc, tr("Calc"))); };
    if (row.calcBeforeDensity)
        makeCalc();
    m_focusChain.push_back(lineDensity = edit(parameterBox, row.lineDensity, QStringLiteral("1200"), densityText));
    // Needs incidence, made above. The spin is left out of the focus chain, where the field it
    // steps already stands.
    spin = upDown(parameterBox, row.spin, incidence);
    m_focusChain.push_back(deviation = radio(parameterBox, row.deviation, tr("Déviation"), true));
    m_focusChain.push_back(diffraction = radio(parameterBox, row.diffraction, tr("Angle dispersion"), false));
    if (logo)
        m_focusChain.push_back(logo);
    if (!row.calcBeforeDensity)
        makeCalc();
}

// The strip's controls are children of the page, not of the box, so their places count from the
// page's corner.
void RayPage::buildOrderStrip()
{
    order = named(new TSpinEdit(page), row.order.name);
    order->setGeometry(row.order.geometry);
    order->setRange(-optics::highestOrder, optics::highestOrder);
    order->setValue(optics::firstOrder);
    order->setPrefix(tr("ordre "));
    order->setAccessibleName(tr("Ordre de diffraction"));
    allOrders = named(new TCheckBox(tr("tous les ordres"), page), row.allOrders.name);
    allOrders->setGeometry(row.allOrders.geometry);
    allOrders->setAccessibleName(tr("tous les ordres"));
    animate = button(page, row.animate, QString());
    animate->setIconSize(QSize(12, 12));
    showAnimating(false);
    // Tab order follows the strip's rows, not the order of making: the order and the sweep button
    // at 407, then the check box at 425.
    m_focusChain.push_back(order);
    m_focusChain.push_back(animate);
    m_focusChain.push_back(allOrders);
}

// The button shows what a press does: start the sweep, or stop it.
void RayPage::showAnimating(bool running) const
{
    // Only the icon changes and nothing is remembered here, so the caller passes the new state at
    // each start and stop.
    animate->setIcon(sweepIcon(running));
}
