// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "diagrams/raydiagramcontrols.h"
#include "optics/calcstate.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class RayWorkingView;

namespace widgets {
class TButton;
class TChart;
class TCheckBox;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TRadioButton;
class TShape;
class TSpinEdit;
class TTabSheet;
class TUpDown;
}

namespace diagrams {
class OrderOverlay;
}

struct RayPageRow;

// One ray tab: the controls it owns, named for what they are, its order
// strip, the working behind its rays and its handlers; what sets one tab
// apart from the other is its row (raypagerows.h). Wavelength fields and
// labels go in the rays' order.
class RayPage
{
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // Builds the page's controls on `page`, in the page's drawing order. The
    // page computes in the window's state, its rays meeting at xcentre.
    RayPage(widgets::TTabSheet &page, const RayPageRow &row, optics::CalcState &state, const std::int32_t &xcentre);
    ~RayPage();
    RayPage(const RayPage &) = delete;
    RayPage &operator=(const RayPage &) = delete;

    // What the page's handlers reach beyond it: the other ray page, the
    // reflection drawing area, whose size both diagrams take, the chart and
    // its sweep. Set once, when every page exists.
    void link(RayPage &twin, const widgets::TImage &dimensions, widgets::TChart &chart, std::function<void()> sweep);

    const RayPageRow &row;
    widgets::TTabSheet *const page;

    // The drawing and what lies on it.
    widgets::TShape *gratingBackground = nullptr; // on a page that has one
    widgets::TImage *drawing = nullptr;
    // Joined to the drawing in the tab's picture.
    widgets::TShape *gratingBar = nullptr;
    widgets::TLabel *incidentLabel = nullptr;
    optics::PerRay<widgets::TLabel *> rayLabels{};

    // The parameter box.
    widgets::TGroupBox *parameterBox = nullptr;
    widgets::TLabel *incidenceCaption = nullptr;
    widgets::TLabel *wavelengthsCaption = nullptr;
    widgets::TLabel *densityCaption = nullptr;
    widgets::TImage *logo = nullptr; // on a page that has one
    widgets::TEdit *incidence = nullptr;
    optics::PerRay<widgets::TEdit *> wavelengths{};
    widgets::TEdit *lineDensity = nullptr;
    widgets::TUpDown *spin = nullptr;
    widgets::TRadioButton *deviation = nullptr;
    widgets::TRadioButton *diffraction = nullptr;
    widgets::TButton *calc = nullptr;

    // The order strip below the box: the diffraction order and the other
    // orders beside it, kept as one by both tabs and the chart.
    widgets::TSpinEdit *order = nullptr;
    widgets::TCheckBox *allOrders = nullptr;
    std::unique_ptr<diagrams::OrderOverlay> orders;

    RayWorkingView *working = nullptr;

    // In the order a diagram parses them.
    std::vector<widgets::TEdit *> fields() const;
    // In the order a page copies them to the other.
    std::vector<widgets::TEdit *> copiedFields() const;
    // The controls that take the focus, in their tab order.
    const std::vector<QWidget *> &focusChain() const { return m_focusChain; }
    // What the diagram reads and writes.
    diagrams::RayDiagramControls diagramControls() const;

    // The recompute of this page's diagram.
    void draw() const;

    // Handlers.
    void onCalc();
    void onIncidenceChange();
    void onLeaveCopied();
    void onQuantity(widgets::TRadioButton *RayPage::*button);
    void onOrder();
    void onAllOrders();
    void onSpinChanging();
    void onKeyPress(QObject *Sender, QChar &Key);

private:
    void buildDrawing();
    void buildParameterBox();
    void buildOrderStrip();
    void wireEvents();

    optics::CalcState &m_state;
    const std::int32_t &m_xcentre;
    RayPage *m_twin = nullptr;
    const widgets::TImage *m_dimensions = nullptr;
    widgets::TChart *m_chart = nullptr;
    std::function<void()> m_sweep;
    std::vector<QWidget *> m_focusChain;
};
