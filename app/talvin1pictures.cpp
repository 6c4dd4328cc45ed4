// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pictures: which one each control and page gives, and
// the handlers that copy, save and print it.
#include "talvin1.h"

#include "appsettings.h"
#include "windowzoom.h"

#include "chart/chartpicture.h"
#include "diagrams/diagrampicture.h"

#include "pictures/pictureactions.h"
#include "pictures/tpicturemenu.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tshape.h"

#include <algorithm>
#include <stdexcept>

// Ties each tab sheet to a function that makes its picture, and lets the copy, save and print
// handlers find that function from the control that asked. listPages fills m_pages, addPage
// registers each sheet with Zoom and wires its menu, and the handlers then go through pictureOf.
// The function runs at each request, so the picture shows the controls as they stand then, not as
// they stood when listed.
void TForm1::listPages()
{
    // The inner function keeps a reference to the tab, not a copy, so the RayPage must outlive its
    // entry in m_pages.
    const auto rayPage = [this](const RayPage &tab, CaptionParameters::Page captioned) {
        return WindowPage{tab.page, tab.drawing, &tab.drawing->PictureMenu,
                          [this, &tab, captioned]() {
                              pictures::PagePicture picture =
                                  diagrams::diagramPicture(*tab.drawing, *tab.gratingBar, tr(tab.row.pictureName));
                              picture.caption = shownCaption(captioned);
                              return picture;
                          },
                          true, false};
    };
    // The chart's control and menu are its page's once it is made.
    const WindowPage chartPage{m_chartPage->page, nullptr, nullptr,
                               [this]() {
                                   // Fetched at each call: the chart may not be made yet when the
                                   // page is listed.
                                   widgets::TChart &shown = m_chartPage->chart();
                                   pictures::PagePicture picture =
                                       chart::chartPicture(shown, m_chartPage->readSeries(),
                                                           tr(m_chartPage->pictureName), shownTableCaption());
                                   picture.caption = shownCaption(CaptionParameters::Page::Chart);
                                   return picture;
                               },
                               false, true};
    // In an empty m_pages this order gives reflection 0, the chart 1 and transmission 2. setup()
    // and openSetup() use that index as the set-up's page, so another order would open another
    // page.
    for (const WindowPage &page : {rayPage(reflectionTab(), CaptionParameters::Page::Reflection), chartPage,
                                   rayPage(transmissionTab(), CaptionParameters::Page::Transmission)})
        addPage(page);
}

void TForm1::addPage(const WindowPage &page)
{
    m_pages.push_back(page);
    Zoom->addPage(page.sheet);
    if (page.menu)
        wirePictureMenu(page);
}

// Overwrites the whole menu behind page.menu, which must not be null; addPage checks that first.
void TForm1::wirePictureMenu(const WindowPage &page)
{
    const auto notify = [this](void (TForm1::*handler)(QObject *)) {
        return [this, handler](QObject *sender) { (this->*handler)(sender); };
    };
    pictures::TPictureMenu menu{notify(&TForm1::oncopypicture), notify(&TForm1::onsavepicture), nullptr,
                                notify(&TForm1::onprintpicture), nullptr};
    if (page.offersWorking)
        menu.OnCopyWorking = notify(&TForm1::oncopyworking);
    if (page.savesPoints)
        menu.OnSavePoints = notify(&TForm1::onexportpoints);
    *page.menu = menu;
}

// The page whose control asks, or the page named, or else the shown one. A
// page without a picture says so: no other page's is copied, saved or printed
// in its place.
pictures::PagePicture TForm1::pictureOf(QObject *Sender) const
{
    const widgets::TTabSheet *shown = PageControl1->activePage();
    // The chart's entry has a null pictured control: without the test on Sender, a null sender
    // would match it instead of falling through to the page shown.
    auto page = std::find_if(m_pages.begin(), m_pages.end(), [Sender](const WindowPage &entry) {
        return Sender && (Sender == entry.pictured || Sender == entry.sheet);
    });
    if (page == m_pages.end())
        page = std::find_if(m_pages.begin(), m_pages.end(),
                            [shown](const WindowPage &entry) { return entry.sheet == shown; });
    if (page == m_pages.end() || !page->picture)
        throw std::runtime_error(tr("Cette page n'a pas d'image.").toStdString());
    return page->picture();
}

void TForm1::oncopypicture(QObject *Sender)
{
    pictures::copyPicture(pictureOf(Sender));
}

void TForm1::onsavepicture(QObject *Sender)
{
    // The picture is made before the call, so a page without one throws before a place is asked
    // for. With no file chosen, the remembered place stays.
    if (const auto chosen = pictures::savePictureAs(this, pictureOf(Sender), rememberedSavePlace()))
        rememberSavePlace(*chosen);
}

void TForm1::onprintpicture(QObject *Sender)
{
    pictures::printPictureAs(this, pictureOf(Sender));
}
