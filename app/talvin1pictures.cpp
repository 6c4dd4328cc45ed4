// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pictures: which one each control and page gives, and
// the handlers that copy, save and print it.
#include "talvin1.h"

#include "appsettings.h"

#include "chart/chartpicture.h"
#include "diagrams/diagrampicture.h"

#include "pictures/pictureactions.h"
#include "pictures/tpicturemenu.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tshape.h"

#include <algorithm>

void TForm1::wirePictureExport()
{
    const auto notify = [this](void (TForm1::*handler)(QObject *)) {
        return [this, handler](QObject *sender) { (this->*handler)(sender); };
    };
    const pictures::TPictureMenu menu{notify(&TForm1::oncopypicture), notify(&TForm1::onsavepicture), nullptr,
                                     notify(&TForm1::onprintpicture), nullptr};
    pictures::TPictureMenu rayMenu = menu;
    rayMenu.OnCopyWorking = notify(&TForm1::oncopyworking);
    for (const RayTab &tab : m_rayTabs)
        tab.drawing->PictureMenu = rayMenu;
    pictures::TPictureMenu chartMenu = menu;
    chartMenu.OnSavePoints = notify(&TForm1::onexportpoints);
    m_chartTab.chart->PictureMenu = chartMenu;
}

// The ray tabs and, beside them, the chart tab are the table of pictures.
pictures::PagePicture TForm1::pictureOf(QObject *Sender) const
{
    const widgets::TTabSheet *shown = PageControl1->activePage();
    const bool fromControl =
        Sender == m_chartTab.chart || std::any_of(m_rayTabs.begin(), m_rayTabs.end(),
                                                  [Sender](const RayTab &tab) { return Sender == tab.drawing; });
    for (const RayTab &tab : m_rayTabs) {
        if (fromControl ? Sender == tab.drawing : shown == tab.page)
            return diagrams::diagramPicture(*tab.drawing, *tab.gratingBar, tr(tab.pictureName));
    }
    const auto &[blue, green, red] = m_chartTab.series;
    return chart::chartPicture(*m_chartTab.chart, {blue, green, red}, tr(m_chartTab.pictureName));
}

void TForm1::oncopypicture(QObject *Sender)
{
    pictures::copyPicture(pictureOf(Sender));
}

void TForm1::onsavepicture(QObject *Sender)
{
    if (const auto chosen = pictures::savePictureAs(this, pictureOf(Sender), rememberedSavePlace()))
        rememberSavePlace(*chosen);
}

void TForm1::onprintpicture(QObject *Sender)
{
    pictures::printPictureAs(this, pictureOf(Sender));
}
