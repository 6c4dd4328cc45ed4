// SPDX-License-Identifier: GPL-3.0-or-later
#include "raypagecaption.h"

#include "raypage.h"

#include "diagrams/raydiagram.h"
#include "widgets/tapplication.h"
#include "widgets/tcheckbox.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"

#include <algorithm>

// Reads a ray page's controls into the plain values a picture's caption is worded from, and tells
// which page a caption names by the form of grating in the page's diagram. The fields' texts are
// taken without parsing, so one that holds no number passes through unchanged.
CaptionParameters captionParametersOf(const RayPage &tab, CaptionParameters::Page page)
{
    CaptionParameters parameters;
    parameters.page = page;
    parameters.incidence = tab.incidence->text();
    for (std::size_t ray = 0; ray < optics::rayCount; ++ray)
        parameters.wavelengths[ray] = tab.wavelengths[ray]->text();
    parameters.lineDensity = tab.lineDensity->text();
    parameters.order = tab.order->value();
    parameters.allOrders = tab.allOrders->isChecked();
    parameters.quantity = tab.deviation->isChecked() ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle;
    // A combo box with nothing chosen gives -1, which counts here as the first source.
    parameters.source = optics::sources[std::size_t(std::max(tab.source->currentIndex(), 0))];
    parameters.decimalSeparator = widgets::TApplication::instance().decimalSeparator();
    return parameters;
}

CaptionParameters::Page captionedPage(const RayPage &tab)
{
    return tab.row.diagram->form == optics::GratingForm::Reflection ? CaptionParameters::Page::Reflection
                                                                     : CaptionParameters::Page::Transmission;
}
