// SPDX-License-Identifier: GPL-3.0-or-later
// A ray page's controls, made from its row in the page's drawing order:
// later ones lie over earlier ones, the parameter box over the drawing, the
// order strip last.
#include "raypage.h"

#include "layoutstyle.h"
#include "makeraddress.h"
#include "ouvrelien.h"
#include "raypagerows.h"
#include "rayworkingview.h"

#include "diagrams/orderoverlay.h"
#include "diagrams/raytable.h"
#include "widgets/tbutton.h"
#include "widgets/tcheckbox.h"
#include "widgets/tedit.h"
#include "widgets/tgroupbox.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tshape.h"
#include "widgets/tspinedit.h"
#include "widgets/tupdown.h"

#include <QToolButton>

using namespace widgets;

namespace {

TLabel *label(QWidget *parent, const PlacedControl &placed, const QString &caption)
{
    auto *control = named(new TLabel(caption, parent), placed.name);
    control->move(placed.geometry.topLeft());
    return control;
}

TLabel *rayLabel(QWidget *parent, const char *name, const diagrams::RayKind &ray)
{
    TLabel *control = label(parent, {name, QRect(ray.labelLeft, ray.labelTop, 0, 0)}, QStringLiteral("0"));
    control->setFont(rayLabelFont());
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, toQColor(ray.colour));
    control->setPalette(palette);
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

}

RayPage::RayPage(TTabSheet &sheet, const RayPageRow &pageRow, optics::CalcState &state, const std::int32_t &xcentre)
    : row(pageRow)
    , page(&sheet)
    , m_state(state)
    , m_xcentre(xcentre)
{
    buildDrawing();
    buildParameterBox();
    // Each drawing after its box, so that its context menu opens from the
    // keyboard.
    m_focusChain.push_back(drawing);
    buildOrderStrip();
    orders = std::make_unique<diagrams::OrderOverlay>(sheet, *drawing, *parameterBox, rayLabelFont(), row.orderCaptionAt);
    working = new RayWorkingView(*drawing, rayLabels);
    wireEvents();
}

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
    if (row.gratingBarBrush)
        gratingBar->setBrush(row.gratingBarBrush->colour, row.gratingBarBrush->style);
    for (const DrawingLabel &made : row.labels) {
        if (made.ray)
            rayLabels[*made.ray] = rayLabel(page, made.name, diagrams::rayTable[*made.ray]);
        else
            incidentLabel = label(page, {made.name, QRect(row.incidentLabelAt, QSize())}, QStringLiteral("0"));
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
    for (std::size_t ray = 0; ray < optics::rayCount; ++ray) {
        const diagrams::RayKind &shown = diagrams::rayTable[ray];
        m_focusChain.push_back(wavelengths[ray] = edit(parameterBox, row.wavelengths[ray],
                                                       QString::fromLatin1(shown.wavelength),
                                                       wavelengthsText + tr(shown.spokenColour), shown.fieldColour));
    }
    const auto makeCalc = [this]() { m_focusChain.push_back(calc = button(parameterBox, row.calc, tr("Calc"))); };
    if (row.calcBeforeDensity)
        makeCalc();
    m_focusChain.push_back(lineDensity = edit(parameterBox, row.lineDensity, QStringLiteral("1200"), densityText));
    spin = upDown(parameterBox, row.spin, incidence);
    m_focusChain.push_back(deviation = radio(parameterBox, row.deviation, tr("Déviation"), true));
    m_focusChain.push_back(diffraction = radio(parameterBox, row.diffraction, tr("Angle dispersion"), false));
    if (logo)
        m_focusChain.push_back(logo);
    if (!row.calcBeforeDensity)
        makeCalc();
}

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
    m_focusChain.push_back(order);
    m_focusChain.push_back(allOrders);
}
