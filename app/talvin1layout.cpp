// SPDX-License-Identifier: GPL-3.0-or-later
#include "talvin1.h"

#include "layoutstyle.h"

#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tcolor.h"
#include "widgets/tedit.h"
#include "widgets/tgroupbox.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tshape.h"
#include "widgets/tupdown.h"

#include <QGuiApplication>
#include <QIcon>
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
    control->upButton()->setAccessibleName(field->accessibleName() + QStringLiteral(" : augmenter"));
    control->downButton()->setAccessibleName(field->accessibleName() + QStringLiteral(" : diminuer"));
    control->setAssociate(field);
    return control;
}

TGroupBox *groupBox(QWidget *parent, const char *name)
{
    auto *control = named(new TGroupBox(QStringLiteral("Paramètres"), parent), name);
    control->setGeometry(628, 1, 124, 404);
    fillWith(control, QGuiApplication::palette().color(QPalette::Button));
    control->anchorTopRight();
    return control;
}

TShape *shape(QWidget *parent, const char *name, QRect geometry)
{
    auto *control = named(new TShape(parent), name);
    control->setGeometry(geometry);
    return control;
}

const QString wavelengthsCaption = QStringLiteral("Longueurs d'ondes (nm)");
const QString densityCaption = QStringLiteral("Talvin: traits/mm");

}

void TForm1::buildLayout()
{
    setWindowTitle(QStringLiteral("Talvin"));
    setWindowIcon(QIcon(QStringLiteral(":/talvin16.ico")));
    setFont(windowFont());
    fillWith(this, toQColor(clWhite));
    move(195, 113);
    resize(776, 470);

    PageControl1 = named(new TPageControl(this), "PageControl1");
    PageControl1->alignToClient();
    TabSheet1 = named(PageControl1->addPage(QStringLiteral("Talvin réflexion")), "TabSheet1");
    TabSheet2 = named(PageControl1->addPage(QStringLiteral("Graphiques")), "TabSheet2");
    TabSheet3 = named(PageControl1->addPage(QStringLiteral("Talvin transmission")), "TabSheet3");
    for (TTabSheet *page : {TabSheet1, TabSheet2, TabSheet3})
        fillWith(page, toQColor(clWhite));

    buildReflectionTab();
    buildChartTab();
    buildTransmissionTab();
    setTabOrder();
}

// Children are made in the layout's drawing order: later ones lie over
// earlier ones, and the group box over them all.
void TForm1::buildReflectionTab()
{
    Shape1 = shape(TabSheet1, "Shape1", QRect(189, 405, 224, 17));
    Shape1->setBrush(clMoneyGreen, TShape::BrushStyle::Solid);
    pic = named(new TImage(TabSheet1), "pic");
    pic->setGeometry(2, 6, 600, 400);
    pic->setMouseTracking(true);
    talvin = shape(TabSheet1, "talvin", QRect(189, 405, 224, 17));
    talvin->setBrush(clNavy, TShape::BrushStyle::Vertical);
    etikvert = rayLabel(TabSheet1, "etikvert", 464, 27, clGreen);
    etikrouge = rayLabel(TabSheet1, "etikrouge", 508, 55, clRed);
    etikbleu = rayLabel(TabSheet1, "etikbleu", 491, 38, clBlue);
    etikincident = label(TabSheet1, "etikincident", 87, 15, QStringLiteral("0"));

    GroupBox1 = groupBox(TabSheet1, "GroupBox1");
    Label1 = label(GroupBox1, "Label1", 49, 18, QStringLiteral("alpha"));
    Label3 = label(GroupBox1, "Label3", 5, 113, wavelengthsCaption);
    Label4 = label(GroupBox1, "Label4", 18, 241, densityCaption);
    Image1 = named(new TImage(GroupBox1), "Image1");
    Image1->setGeometry(39, 345, 50, 50);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(QStringLiteral("@"));
    Image1->setAutoSize(true);
    Image1->setTransparent(true);

    alphatxt = edit(GroupBox1, "alphatxt", QRect(43, 37, 38, 21), QStringLiteral("0"), QStringLiteral("alpha"));
    lambb = edit(GroupBox1, "lambb", QRect(36, 135, 50, 21), QStringLiteral("450"),
                 wavelengthsCaption + QStringLiteral(" : bleu"), clAqua);
    lambv = edit(GroupBox1, "lambv", QRect(36, 170, 50, 21), QStringLiteral("550"),
                 wavelengthsCaption + QStringLiteral(" : vert"), clLime);
    lambr = edit(GroupBox1, "lambr", QRect(36, 203, 50, 21), QStringLiteral("700"),
                 wavelengthsCaption + QStringLiteral(" : rouge"), clRed);
    comcalc = button(GroupBox1, "comcalc", QRect(29, 67, 70, 25), QStringLiteral("Calc"));
    ntxt = edit(GroupBox1, "ntxt", QRect(36, 257, 50, 21), QStringLiteral("1200"), densityCaption);
    updown = upDown(GroupBox1, "updown", QRect(81, 37, 15, 21), alphatxt);
    optdev = radio(GroupBox1, "optdev", QRect(7, 291, 68, 16), QStringLiteral("Déviation"), true);
    optdisp = radio(GroupBox1, "optdisp", QRect(8, 310, 100, 18), QStringLiteral("Angle dispersion"), false);
}

void TForm1::buildChartTab()
{
    Chart1 = named(new TChart(TabSheet2), "Chart1");
    Chart1->setGeometry(6, 3, 752, 428);
    Chart1->setTitle(QStringLiteral("Talvin en réflexion"));
    Chart1->setBottomAxis(0, chart::lastIncidence, QStringLiteral("Angle d'incidence (°)"));
    Series1 = Chart1->addSeries(clRed);
    Series2 = Chart1->addSeries(clGreen);
    Series3 = Chart1->addSeries(clBlue);
}

void TForm1::buildTransmissionTab()
{
    pic2 = named(new TImage(TabSheet3), "pic2");
    pic2->setGeometry(10, 5, 600, 432);
    Shape2 = shape(TabSheet3, "Shape2", QRect(181, 199, 238, 6));
    etikincident2 = label(TabSheet3, "etikincident2", 87, 15, QStringLiteral("0"));
    etikvert2 = rayLabel(TabSheet3, "etikvert2", 464, 27, clGreen);
    etikbleu2 = rayLabel(TabSheet3, "etikbleu2", 491, 38, clBlue);
    etikrouge2 = rayLabel(TabSheet3, "etikrouge2", 508, 55, clRed);

    GroupBox2 = groupBox(TabSheet3, "GroupBox2");
    Label2 = label(GroupBox2, "Label2", 49, 18, QStringLiteral("alpha"));
    Label5 = label(GroupBox2, "Label5", 6, 139, wavelengthsCaption);
    Label6 = label(GroupBox2, "Label6", 19, 263, densityCaption);
    alpha2txt = edit(GroupBox2, "alpha2txt", QRect(43, 37, 38, 21), QStringLiteral("0"), QStringLiteral("alpha"));
    lambb2 = edit(GroupBox2, "lambb2", QRect(37, 161, 50, 21), QStringLiteral("450"),
                  wavelengthsCaption + QStringLiteral(" : bleu"), clAqua);
    lambv2 = edit(GroupBox2, "lambv2", QRect(37, 196, 50, 21), QStringLiteral("550"),
                  wavelengthsCaption + QStringLiteral(" : vert"), clLime);
    lambr2 = edit(GroupBox2, "lambr2", QRect(37, 229, 50, 21), QStringLiteral("700"),
                  wavelengthsCaption + QStringLiteral(" : rouge"), clRed);
    n2txt = edit(GroupBox2, "n2txt", QRect(37, 279, 50, 21), QStringLiteral("1200"), densityCaption);
    UpDown1 = upDown(GroupBox2, "UpDown1", QRect(81, 37, 15, 21), alpha2txt);
    optdev2 = radio(GroupBox2, "optdev2", QRect(6, 346, 68, 16), QStringLiteral("Déviation"), true);
    optdisp2 = radio(GroupBox2, "optdisp2", QRect(7, 365, 100, 18), QStringLiteral("Angle dispersion"), false);
    comcalc2 = button(GroupBox2, "comcalc2", QRect(29, 67, 70, 25), QStringLiteral("Calc"));
}

void TForm1::setTabOrder()
{
    const std::initializer_list<QWidget *> chain = {
        PageControl1->tabBar(), alphatxt, lambb, lambv, lambr, comcalc, ntxt, optdev, optdisp, Chart1,
        alpha2txt, lambb2, lambv2, lambr2, n2txt, optdev2, optdisp2, comcalc2,
    };
    QWidget *previous = nullptr;
    for (QWidget *next : chain) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}
