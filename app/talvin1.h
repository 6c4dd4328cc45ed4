// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "diagrams/raydiagramcontrols.h"
#include "chart/sweepcontrols.h"
#include "widgets/events.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;
class WindowZoom;

namespace widgets {
class TButton;
class TChart;
class TCheckBox;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TLineSeries;
class TPageControl;
class TRadioButton;
class TShape;
class TSpinEdit;
class TTabSheet;
class TUpDown;
}

namespace pictures {
struct PagePicture;
}

struct ParameterBoxLayout;
struct OrderStripLayout;
class RayWorkingView;

// One ray tab: the controls that make it up, named once for the handlers
// and the tests, and what sets its diagram and its picture apart. Wavelength
// fields and labels go in the rays' order.
struct RayTab
{
    const diagrams::RayDiagramLayout *layout;
    widgets::TTabSheet *page;
    widgets::TImage *drawing;
    // Joined to the drawing in the tab's picture.
    widgets::TShape *gratingBar;
    const char *pictureName;
    widgets::TEdit *lineDensity;
    optics::PerRay<widgets::TEdit *> wavelengths;
    widgets::TEdit *incidence;
    widgets::TUpDown *spin;
    widgets::TButton *calc;
    widgets::TLabel *incidentLabel;
    optics::PerRay<widgets::TLabel *> rayLabels;
    widgets::TRadioButton *deviation;
    widgets::TRadioButton *diffraction;
    // The diffraction order and the other orders beside it, kept as one
    // by both tabs and the chart.
    widgets::TSpinEdit *order;
    widgets::TCheckBox *allOrders;
    diagrams::OrderOverlay *orders;
    RayWorkingView *working;

    // In the order a diagram parses them.
    std::vector<widgets::TEdit *> fields() const
    {
        std::vector<widgets::TEdit *> all{lineDensity};
        all.insert(all.end(), wavelengths.begin(), wavelengths.end());
        all.push_back(incidence);
        return all;
    }

    // In the order a tab copies them to the other.
    std::vector<widgets::TEdit *> copiedFields() const
    {
        std::vector<widgets::TEdit *> copied(wavelengths.begin(), wavelengths.end());
        copied.push_back(lineDensity);
        return copied;
    }
};

// The chart tab: the chart, and its series in the rays' order, the order
// every computation and table takes them in.
struct ChartTab
{
    widgets::TTabSheet *page;
    widgets::TChart *chart;
    optics::PerRay<widgets::TLineSeries *> series;
    const char *pictureName;
};

// The main window: it owns every control and carries their handlers. Each
// handler is thin and hands its controls to the routine that does the work.
class TForm1 : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    TForm1();
    ~TForm1() override;

    // Controls, in the layout's declaration order.
    widgets::TPageControl *PageControl1;
    widgets::TTabSheet *TabSheet1;
    widgets::TTabSheet *TabSheet2;
    widgets::TShape *Shape1;
    widgets::TImage *pic;
    widgets::TShape *talvin;
    widgets::TGroupBox *GroupBox1;
    widgets::TLabel *Label1;
    widgets::TLabel *Label3;
    widgets::TLabel *Label4;
    widgets::TEdit *alphatxt;
    widgets::TEdit *lambb;
    widgets::TEdit *lambv;
    widgets::TEdit *lambr;
    widgets::TButton *comcalc;
    widgets::TEdit *ntxt;
    widgets::TUpDown *updown;
    widgets::TRadioButton *optdev;
    widgets::TRadioButton *optdisp;
    widgets::TLabel *etikvert;
    widgets::TLabel *etikrouge;
    widgets::TLabel *etikbleu;
    widgets::TLabel *etikincident;
    widgets::TChart *Chart1;
    widgets::TLineSeries *Series1;
    widgets::TLineSeries *Series2;
    widgets::TLineSeries *Series3;
    widgets::TTabSheet *TabSheet3;
    widgets::TGroupBox *GroupBox2;
    widgets::TLabel *Label2;
    widgets::TLabel *Label5;
    widgets::TLabel *Label6;
    widgets::TEdit *alpha2txt;
    widgets::TEdit *lambb2;
    widgets::TEdit *lambv2;
    widgets::TEdit *lambr2;
    widgets::TEdit *n2txt;
    widgets::TUpDown *UpDown1;
    widgets::TRadioButton *optdev2;
    widgets::TRadioButton *optdisp2;
    widgets::TButton *comcalc2;
    widgets::TImage *pic2;
    widgets::TShape *Shape2;
    widgets::TLabel *etikincident2;
    widgets::TLabel *etikvert2;
    widgets::TLabel *etikbleu2;
    widgets::TLabel *etikrouge2;
    widgets::TImage *Image1;
    // The order strip below each parameter box.
    widgets::TSpinEdit *ordre;
    widgets::TCheckBox *tousordres;
    widgets::TSpinEdit *ordre2;
    widgets::TCheckBox *tousordres2;
    QMenuBar *MainMenu1;
    WindowZoom *Zoom;

    // Handlers.
    void FormCreate(QObject *Sender);
    void comcalcclick(QObject *Sender);
    void oncalcclick2(QObject *Sender);
    void graphique();
    void optdevClick(QObject *Sender);
    void onoptdispclick(QObject *Sender);
    void onoptdev2click(QObject *Sender);
    void onoptdisp2click(QObject *Sender);
    void onKeyPress(QObject *Sender, QChar &Key);
    void onlambexit(QObject *Sender);
    void onlambbexit(QObject *Sender);
    void ontextchange(QObject *Sender);
    void onalpha2change(QObject *Sender);
    void onupdownchangeex(QObject *Sender, bool &AllowChange, short NewValue, widgets::TUpDownDirection Direction);
    void onpicmove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void onmirlakclick(QObject *Sender);
    void oncopypicture(QObject *Sender);
    void onsavepicture(QObject *Sender);
    void onprintpicture(QObject *Sender);
    void onordrechange(QObject *Sender);
    void onordre2change(QObject *Sender);
    void ontousordresclick(QObject *Sender);
    void ontousordres2click(QObject *Sender);
    void oncopyworking(QObject *Sender);
    void onprintpreview(QObject *Sender);
    void onexportpoints(QObject *Sender);

    const RayTab &reflectionTab() const { return m_rayTabs[0]; }
    const RayTab &transmissionTab() const { return m_rayTabs[1]; }
    const ChartTab &chartTab() const { return m_chartTab; }

    // What every computation of this window works in, handed to each.
    optics::CalcState calculation;
    // Where the rays meet across, fixed when the window is prepared.
    std::int32_t xcentre = 0;

private:
    void buildLayout();
    void buildReflectionTab();
    void buildChartTab();
    void buildTransmissionTab();
    std::vector<QWidget *> buildParameterBox(widgets::TTabSheet *page, const ParameterBoxLayout &layout);
    std::vector<QWidget *> buildOrderStrip(widgets::TTabSheet *page, const OrderStripLayout &layout);
    void prepareOrders();
    void nameTabs();
    void wireEvents();
    void wirePictureExport();
    void buildMainMenu();
    QAction *addMenuEntry(QMenu *menu, const char *name, const char *text, QList<QKeySequence> keys,
                          std::function<void()> handler);

    void drawDiagram(const RayTab &tab);
    void chooseQuantity(std::size_t tab, widgets::TRadioButton *RayTab::*button);
    void chooseOrder(std::size_t tab);
    void chooseAllOrders(std::size_t tab);
    void titleChart();
    // The sweep, a field that does not parse leaving the chart as it was.
    void sweepChart();
    // The tab whose drawing asks, or the shown one; none from the chart.
    const RayTab *rayTabOf(QObject *Sender) const;
    diagrams::RayDiagramControls diagramControls(const RayTab &tab) const;
    chart::SweepControls sweepControls() const;
    // The picture of the control that asks, or of the shown page.
    pictures::PagePicture pictureOf(QObject *Sender) const;

    // Reflection, then transmission.
    std::array<RayTab, 2> m_rayTabs;
    ChartTab m_chartTab;
    std::array<std::unique_ptr<diagrams::OrderOverlay>, 2> m_orderOverlays;
    // The chart's title in the first order.
    QString m_chartTitle;
};

// The one main window, set as soon as it exists.
extern TForm1 *Form1;
