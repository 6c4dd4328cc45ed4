// SPDX-License-Identifier: GPL-3.0-or-later
// What a ray page does: its handlers, each the same on both pages but for
// what the page's row says.
#include "raypage.h"

#include "chartpage.h"
#include "recompute.h"
#include "keyfilter.h"

#include "chart/chartnames.h"
#include "chart/currentangle.h"
#include "chart/orderselection.h"
#include "chart/quantityselection.h"
#include "chart/redraweach.h"
#include "diagrams/orderoverlay.h"
#include "optics/errors.h"
#include "widgets/tbutton.h"
#include "widgets/tcheckbox.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"
#include "widgets/tupdown.h"

#include <algorithm>

namespace {

// Whether any field of the target changed.
bool copyParameters(const RayPage &from, const RayPage &to)
{
    const auto source = from.copiedFields();
    const auto target = to.copiedFields();
    bool changed = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        changed = changed || target[i]->text() != source[i]->text();
        target[i]->assignText(source[i]->text());
    }
    return changed;
}

}

void RayPage::link(RayPage &twin, const widgets::TImage &dimensions, ChartPage &chart, std::function<void()> sweep)
{
    m_twin = &twin;
    m_dimensions = &dimensions;
    m_chart = &chart;
    m_sweep = std::move(sweep);
}

void RayPage::wireEvents()
{
    using namespace std::placeholders;
    calc->OnClick = [this](QObject *) { onCalc(); };
    incidence->OnChange = [this](QObject *) { onIncidenceChange(); };
    for (widgets::TEdit *field : fields())
        field->OnKeyPress = std::bind(&RayPage::onKeyPress, this, _1, _2);
    // Every copied field copies its page when left, so that no typed value
    // is overwritten by a later copy from the other page.
    for (widgets::TEdit *field : copiedFields())
        field->OnExit = [this](QObject *) { onLeaveCopied(); };
    spin->OnChangingEx = [this](QObject *, bool &, short, widgets::TUpDownDirection) { onSpinChanging(); };
    deviation->OnClick = [this](QObject *) { onQuantity(&RayPage::deviation); };
    diffraction->OnClick = [this](QObject *) { onQuantity(&RayPage::diffraction); };
    order->OnChange = [this](QObject *) { onOrder(); };
    allOrders->OnClick = [this](QObject *) { onAllOrders(); };
    source->OnChange = [this](QObject *) { onSource(); };
}

std::vector<widgets::TEdit *> RayPage::fields() const
{
    std::vector<widgets::TEdit *> all{lineDensity};
    all.insert(all.end(), wavelengths.begin(), wavelengths.end());
    all.push_back(incidence);
    return all;
}

std::vector<widgets::TEdit *> RayPage::copiedFields() const
{
    std::vector<widgets::TEdit *> copied(wavelengths.begin(), wavelengths.end());
    copied.push_back(lineDensity);
    return copied;
}

diagrams::RayDiagramControls RayPage::diagramControls() const
{
    return {
        .drawing = *drawing,
        .dimensions = *m_dimensions,
        .lineDensity = *lineDensity,
        .wavelengths = wavelengths,
        .incidence = *incidence,
        .incidentLabel = *incidentLabel,
        .rayLabels = rayLabels,
        .deviation = *deviation,
        .order = *order,
        .allOrders = *allOrders,
        .orders = *orders,
        .gratingBar = *gratingBar,
        .source = *source,
    };
}

void RayPage::draw() const
{
    recomputeDiagram(*this, m_xcentre, m_state);
}

// The chart reads the fields of the page that feeds it, and follows them
// even where the diagram fails.
void RayPage::onCalc()
{
    if (row.feedsChart)
        chart::redrawEach({[this]() { draw(); }, m_sweep});
    else
        draw();
}

// The angle sweeps nothing: the diagram follows it, and on the page the
// chart reads, the chart marks it on the curves as they stand, even where
// the diagram fails.
void RayPage::onIncidenceChange()
{
    if (row.feedsChart)
        chart::redrawEach({[this]() { draw(); }, [this]() { m_chart->setMarkedX(chart::currentAngle(*incidence)); }});
    else
        draw();
}

// A copy that changes the fields the chart reads changes the chart. It
// computes no page, so a field that does not parse is reported when the
// page is next computed, the chart as it was until then.
void RayPage::onLeaveCopied()
{
    if (copyParameters(*this, *m_twin) && m_twin->row.feedsChart) {
        try {
            m_sweep();
        } catch (const optics::ConversionError &) {
        }
    }
}

// The button of the same quantity on the other page is the twin.
void RayPage::onQuantity(widgets::TRadioButton *RayPage::*button)
{
    const optics::Quantity quantity =
        button == &RayPage::deviation ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle;
    chart::selectQuantity(*(this->*button), *(m_twin->*button), [this]() { draw(); }, m_sweep,
                          [this, quantity]() { m_chart->setLeftAxisTitle(chart::quantityAxisTitle(quantity)); });
}

// Both diagrams, this page's first, then the chart.
void RayPage::onOrder()
{
    chart::selectOrder(*order, *m_twin->order, {[this]() { draw(); }, [this]() { m_twin->draw(); }, m_sweep});
}

void RayPage::onAllOrders()
{
    chart::selectAllOrders(*allOrders, *m_twin->allOrders, {[this]() { draw(); }, [this]() { m_twin->draw(); }, m_sweep});
}

// The wavelength fields say nothing while a lamp or white light is traced.
void RayPage::onSource()
{
    for (RayPage *shown : {this, m_twin}) {
        for (widgets::TEdit *field : shown->wavelengths)
            field->setEnabled(source->currentIndex() == 0);
    }
    chart::selectSource(*source, *m_twin->source, {[this]() { draw(); }, [this]() { m_twin->draw(); }, m_sweep});
}

// Whichever spin button asks, the page the chart reads is recomputed before
// the step; the step's own change of text then recomputes the field's page.
void RayPage::onSpinChanging()
{
    (row.feedsChart ? *this : *m_twin).draw();
}

// Enter in a wavelength or line-density field does what the page's Calc
// does; the angle needs nothing more, being recomputed as it is typed.
void RayPage::onKeyPress(QObject *Sender, QChar &Key)
{
    const bool enter = Key == u'\r';
    if (!passesKeyFilter(Key))
        Key = QChar(0);
    if (!enter)
        return;
    const auto computed = copiedFields();
    if (std::find(computed.begin(), computed.end(), Sender) != computed.end())
        calc->OnClick(calc);
}
