// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "raypage.h"

#include "chart/sweepcontrols.h"
#include "widgets/events.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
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
class TLineSeries;
class TPageControl;
}

namespace pictures {
struct PagePicture;
}

// The chart tab: the chart, and its series in the rays' order, the order
// every computation and table takes them in.
struct ChartTab
{
    widgets::TTabSheet *page;
    widgets::TChart *chart;
    optics::PerRay<widgets::TLineSeries *> series;
    const char *pictureName;
    // A lamp's or white light's curves, made as a source first needs them.
    std::vector<widgets::TLineSeries *> lineSeries;
    // The series the legend names, the fields' or the lines', as the
    // chart's picture and readout read them.
    std::vector<const widgets::TLineSeries *> shown;

    const std::vector<const widgets::TLineSeries *> &readSeries() const { return shown; }
};

// A page of the window as its commands take it: the tab sheet, which the
// zoom scales, and on a page with a picture the control whose right click,
// or the page's Ctrl+S, takes it, that control's context menu and the
// picture; a ray page's menu also copies the working, the chart's saves
// the points.
struct WindowPage
{
    widgets::TTabSheet *sheet;
    const QObject *pictured = nullptr;
    widgets::TContextPopupEvent *menu = nullptr;
    std::function<pictures::PagePicture()> picture;
    bool offersWorking = false;
    bool savesPoints = false;
};

// The main window: it owns every control and carries their handlers. Each
// handler is thin and hands its controls to the routine that does the work.
class TForm1 : public QWidget
{
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    TForm1();
    ~TForm1() override;

    widgets::TPageControl *PageControl1;
    widgets::TTabSheet *TabSheet1;
    widgets::TTabSheet *TabSheet2;
    widgets::TTabSheet *TabSheet3;
    widgets::TChart *Chart1;
    widgets::TLineSeries *Series1;
    widgets::TLineSeries *Series2;
    widgets::TLineSeries *Series3;
    QMenuBar *MainMenu1;
    WindowZoom *Zoom;

    // The ray pages' controls under the names the window has always given
    // them, which are also their object names.
    widgets::TImage *pic;
    widgets::TShape *talvin;
    widgets::TGroupBox *GroupBox1;
    widgets::TLabel *Label3;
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
    widgets::TImage *Image1;
    widgets::TSpinEdit *ordre;
    widgets::TCheckBox *tousordres;
    widgets::TGroupBox *GroupBox2;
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
    widgets::TLabel *etikbleu2;
    widgets::TSpinEdit *ordre2;
    widgets::TCheckBox *tousordres2;

    // Handlers. A ray page's own run on the page; these are the window's,
    // and the names its pages' handlers have always been called by.
    void FormCreate(QObject *Sender);
    void comcalcclick(QObject *Sender);
    void oncalcclick2(QObject *Sender);
    void graphique();
    void onlambexit(QObject *Sender);
    void onlambbexit(QObject *Sender);
    void ontextchange(QObject *Sender);
    void onpicmove(QObject *Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void onmirlakclick(QObject *Sender);
    void oncopypicture(QObject *Sender);
    void onsavepicture(QObject *Sender);
    void onprintpicture(QObject *Sender);
    void oncopyworking(QObject *Sender);
    void onprintpreview(QObject *Sender);
    void onexportpoints(QObject *Sender);

    const RayPage &reflectionTab() const { return *m_rayPages[0]; }
    const RayPage &transmissionTab() const { return *m_rayPages[1]; }
    const ChartTab &chartTab() const { return m_chartTab; }

    // What every computation of this window works in, handed to each.
    optics::CalcState calculation;
    // Where the rays meet across, fixed when the window is prepared.
    std::int32_t xcentre = 0;

private:
    void buildLayout();
    void buildChartTab();
    void listPages();
    void nameAliases();
    void linkPages();
    void wireEvents();
    void wirePictureExport();
    void buildMainMenu();
    QAction *addMenuEntry(QMenu *menu, const char *name, const char *text, QList<QKeySequence> keys,
                          std::function<void()> handler);

    void titleChart();
    // The ray page whose drawing asks, or the shown one; none from the chart.
    const RayPage *rayTabOf(QObject *Sender) const;
    chart::SweepControls sweepControls();
    // The picture of the control that asks, or of the shown page.
    pictures::PagePicture pictureOf(QObject *Sender) const;

    // Reflection, then transmission.
    std::array<std::unique_ptr<RayPage>, 2> m_rayPages;
    ChartTab m_chartTab;
    // Every page, in the tabs' order: the table of pictures and of zoom.
    std::vector<WindowPage> m_pages;
    // The chart's title in the first order.
    QString m_chartTitle;
};

// The one main window, set as soon as it exists.
extern TForm1 *Form1;
