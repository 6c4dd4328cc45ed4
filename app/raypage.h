// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "diagrams/raydiagramcontrols.h"
#include "optics/calcstate.h"
#include "optics/rays.h"
#include "widgets/tcolor.h"
#include "widgets/tshape.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IncidenceDrag;
class ChartPage;
class QWidget;
class RayWorkingView;

namespace widgets {
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TRadioButton;
class TSpinEdit;
class TTabSheet;
class TUpDown;
}

namespace diagrams {
class OrderOverlay;
struct RayDiagramLayout;
}

// A control of a ray page: its object name, which the real-window tests and
// screen readers find it by, and its place on its parent. A label takes
// only the place's corner.
struct PlacedControl
{
    const char *name;
    QRect geometry;
};

// A label of the drawing: a diffracted ray's, by its index in the ray
// table, or else the incident ray's.
struct DrawingLabel
{
    const char *name;
    std::optional<std::size_t> ray;
};

struct ShapeBrush
{
    widgets::TColor colour;
    widgets::TShape::BrushStyle style;
};

// What sets one ray page apart from the other: the diagram it computes, its
// picture, its controls' names and places. Every other step is shared.
struct RayPageRow
{
    const diagrams::RayDiagramLayout *diagram;
    // The picture's file name, translated under TForm1.
    const char *pictureName;
    // The chart reads this page's fields.
    bool feedsChart;

    // The drawing, in the page's drawing order: a shape under the grating on
    // a page that has one (no name), the drawing area, the grating bar over
    // it, then the labels, in their own drawing order; a ray the row does not
    // name (a test build's) has its label made after them, and its field
    // no place.
    PlacedControl gratingBackground;
    ShapeBrush gratingBackgroundBrush;
    PlacedControl drawing;
    PlacedControl gratingBar;
    std::optional<ShapeBrush> gratingBarBrush;
    QPoint incidentLabelAt;
    std::array<DrawingLabel, optics::rayCount + 1> labels;

    // The parameter box and its controls, in the box's drawing order; no
    // logo on a box without one (no name).
    PlacedControl box;
    PlacedControl incidenceCaption;
    PlacedControl wavelengthsCaption;
    PlacedControl densityCaption;
    PlacedControl logo;
    PlacedControl incidence;
    optics::PerRay<PlacedControl> wavelengths;
    // The light source, above the wavelengths' caption.
    PlacedControl source;
    PlacedControl lineDensity;
    PlacedControl spin;
    PlacedControl deviation;
    PlacedControl diffraction;
    PlacedControl calc;
    // Where Calc stands in the tab order.
    bool calcBeforeDensity;

    // The order strip, in the page's free rows below the box.
    PlacedControl order;
    PlacedControl allOrders;
    // Starts and stops the sweep of the angle of incidence.
    PlacedControl animate;
    // The order's caption, inside the page's picture, at its bottom left.
    QPoint orderCaptionAt;
};

// The window's two ray pages.
extern const RayPageRow reflectionPage;
extern const RayPageRow transmissionPage;

// One ray tab: the controls it owns, named for what they are, its order
// strip, the working behind its rays and its handlers; what sets one tab
// apart from the other is its row. Wavelength fields and labels go in the
// rays' order.
class RayPage
{
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // Builds the page's controls on `page`, in the page's drawing order. The
    // page computes in the window's state, its rays meeting at xcentre, in
    // their wavelengths' colours while trueColours holds.
    RayPage(widgets::TTabSheet &page, const RayPageRow &row, optics::CalcState &state, const std::int32_t &xcentre,
            const bool &trueColours);
    ~RayPage();
    RayPage(const RayPage &) = delete;
    RayPage &operator=(const RayPage &) = delete;

    // What the page's handlers reach beyond it: the other ray page, the
    // reflection drawing area, whose size both diagrams take, the chart and
    // its sweep. Set once, when every page exists.
    void link(RayPage &twin, const widgets::TImage &dimensions, ChartPage &chart, std::function<void()> sweep);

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
    // Kept as one by both tabs; a lamp or white light disables the
    // wavelength fields, which keep their values.
    widgets::TComboBox *source = nullptr;
    widgets::TEdit *lineDensity = nullptr;
    widgets::TUpDown *spin = nullptr;
    widgets::TRadioButton *deviation = nullptr;
    widgets::TRadioButton *diffraction = nullptr;
    widgets::TButton *calc = nullptr;

    // The order strip below the box: the diffraction order and the other
    // orders beside it, kept as one by both tabs and the chart.
    widgets::TSpinEdit *order = nullptr;
    widgets::TCheckBox *allOrders = nullptr;
    widgets::TButton *animate = nullptr;
    std::unique_ptr<diagrams::OrderOverlay> orders;

    RayWorkingView *working = nullptr;
    IncidenceDrag *drag = nullptr;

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
    void showAnimating(bool running) const;
    bool trueColours() const { return m_trueColours; }

    // Handlers.
    void onCalc();
    void onIncidenceChange();
    void onLeaveCopied();
    void onQuantity(widgets::TRadioButton *RayPage::*button);
    void onOrder();
    void onAllOrders();
    void onSource();
    void onSpinChanging();
    void onKeyPress(QObject *Sender, QChar &Key);

private:
    void buildDrawing();
    void buildParameterBox();
    void buildOrderStrip();
    void wireEvents();

    optics::CalcState &m_state;
    const std::int32_t &m_xcentre;
    const bool &m_trueColours;
    RayPage *m_twin = nullptr;
    const widgets::TImage *m_dimensions = nullptr;
    ChartPage *m_chart = nullptr;
    std::function<void()> m_sweep;
    std::vector<QWidget *> m_focusChain;
};
