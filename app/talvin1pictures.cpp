// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pictures: which one each control and page gives, and
// the handlers that copy, save and print it.
#include "talvin1.h"

#include "appsettings.h"
#include "raypagerows.h"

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

void TForm1::wirePictureExport()
{
    const auto notify = [this](void (TForm1::*handler)(QObject *)) {
        return [this, handler](QObject *sender) { (this->*handler)(sender); };
    };
    const pictures::TPictureMenu menu{notify(&TForm1::oncopypicture), notify(&TForm1::onsavepicture),
                                     notify(&TForm1::onprintpicture), nullptr};
    pictures::TPictureMenu rayMenu = menu;
    rayMenu.OnCopyWorking = notify(&TForm1::oncopyworking);
    for (const auto &tab : m_rayPages)
        tab->drawing->PictureMenu = rayMenu;
    m_chartTab.chart->PictureMenu = menu;
}

// The ray tabs and, beside them, the chart tab are the table of pictures. A
// page that is none of them has no picture, and says so: no other page's is
// copied, saved or printed in its place.
pictures::PagePicture TForm1::pictureOf(QObject *Sender) const
{
    const widgets::TTabSheet *shown = PageControl1->activePage();
    const bool fromControl =
        Sender == m_chartTab.chart || std::any_of(m_rayPages.begin(), m_rayPages.end(),
                                                  [Sender](const auto &tab) { return Sender == tab->drawing; });
    for (const auto &tab : m_rayPages) {
        if (fromControl ? Sender == tab->drawing : shown == tab->page)
            return diagrams::diagramPicture(*tab->drawing, *tab->gratingBar, tr(tab->row.pictureName));
    }
    if (fromControl || shown == m_chartTab.page) {
        optics::PerRay<const widgets::TLineSeries *> series;
        std::copy(m_chartTab.series.begin(), m_chartTab.series.end(), series.begin());
        return chart::chartPicture(*m_chartTab.chart, series, tr(m_chartTab.pictureName));
    }
    throw std::runtime_error(tr("Cette page n'a pas d'image.").toStdString());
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
