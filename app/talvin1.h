// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picturecaption.h"
#include "chartpage.h"
#include "raypage.h"
#include "setupformat.h"

#include "widgets/events.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class IncidenceAnimation;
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
struct Worksheet;
}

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
    // None until the chart page is made (see ensurePageMade).
    widgets::TChart *Chart1 = nullptr;
    widgets::TLineSeries *Series1 = nullptr;
    widgets::TLineSeries *Series2 = nullptr;
    widgets::TLineSeries *Series3 = nullptr;
    QMenuBar *MainMenu1;
    WindowZoom *Zoom;
    IncidenceAnimation *Animation = nullptr;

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
    void onprintworksheet(QObject *Sender);
    void onexportworksheet(QObject *Sender);
    void onopensetup(QObject *Sender);
    void onsavesetup(QObject *Sender);
    void ondefaults(QObject *Sender);
    void onopenrecent(const QString &fileName);

    // Everything the user set, the fields as typed.
    Setup setup() const;
    // The values the window started with.
    const Setup &startingValues() const { return m_startingValues; }
    // Sets every control as a user would and runs the handlers each change
    // runs, so that the pages show what typing the values shows; the first
    // failure is raised once every handler has run.
    void openSetup(const Setup &setup);
    // Writes the shown page's picture, or the chart's points for a .csv
    // file, in the format the extension names; a WriteError says why not.
    void exportPage(const QString &fileName) const;
    void ontruecolours(bool shown);

    const RayPage &reflectionTab() const { return *m_rayPages[0]; }
    const RayPage &transmissionTab() const { return *m_rayPages[1]; }
    const ChartPage &chartTab() const { return *m_chartPage; }
    // What the page's picture shows, as its caption words it.
    CaptionParameters captionParameters(CaptionParameters::Page page) const;
    // Both ray pages and the chart on one page, as they stand.
    pictures::Worksheet worksheet() const;

    // A page more, after the tabs before it: the zoom scales its sheet, and
    // its control's right click and the window's keys take its picture; a
    // page without a picture says so.
    void addPage(const WindowPage &page);

    // Makes now what the page shows, as showing it would: a page made when
    // first needed (the chart's) is otherwise made only then.
    void ensurePageMade(const widgets::TTabSheet *sheet);

    // What every computation of this window works in, handed to each.
    optics::CalcState calculation;
    // Where the rays meet across, fixed when the window is prepared.
    std::int32_t xcentre = 0;
    // Every ray, label and curve in its wavelength's colour: the view's
    // option, remembered between runs.
    bool trueColours = false;

private:
    void buildLayout();
    void buildChartTab();
    void listPages();
    void nameAliases();
    void linkPages();
    void wireEvents();
    void wirePictureMenu(const WindowPage &page);
    void chartMade();
    void buildMainMenu();
    void buildSetupMenu(QMenu *file);
    void fillRecentSetups(QMenu *recent);
    void openSetupFile(const QString &fileName);
    // What a set-up file or the defaults open over.
    Setup openingBase() const;
    void buildAnimation(QMenu *view);
    void chooseAnimationSpeed();
    QAction *addMenuEntry(QMenu *menu, const char *name, const char *text, QList<QKeySequence> keys,
                          std::function<void()> handler);
    void addCaptionEntry(QMenu *view);
    // The caption a picture of the page carries, and the chart's table's
    // line of parameters: none while the user has turned them off.
    QString shownCaption(CaptionParameters::Page page) const;
    QString shownTableCaption() const;

    void titleChart();
    // The ray page whose drawing asks, or the shown one; none from the chart.
    const RayPage *rayTabOf(QObject *Sender) const;
    chart::SweepControls sweepControls();
    // The picture of the control that asks, or of the shown page.
    pictures::PagePicture pictureOf(QObject *Sender) const;

    // Reflection, then transmission.
    std::array<std::unique_ptr<RayPage>, 2> m_rayPages;
    std::unique_ptr<ChartPage> m_chartPage;
    // Every page, in the tabs' order: the table of pictures and of zoom.
    std::vector<WindowPage> m_pages;
    bool m_picturesCaptioned = true;
    Setup m_startingValues;
};

// The one main window, set as soon as it exists.
extern TForm1 *Form1;
