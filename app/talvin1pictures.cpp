// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pictures: which one each control and page gives, and
// the handlers that copy, save and print it.
#include "talvin1.h"

#include "chart/chartpicture.h"
#include "diagrams/diagrampicture.h"

#include "widgets/pictureactions.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tshape.h"

void TForm1::wirePictureExport()
{
    const auto notify = [this](void (TForm1::*handler)(QObject *)) {
        return [this, handler](QObject *sender) { (this->*handler)(sender); };
    };
    const widgets::TPictureMenu menu{notify(&TForm1::oncopypicture), notify(&TForm1::onsavepicture),
                                     notify(&TForm1::onprintpicture)};
    pic->PictureMenu = menu;
    pic2->PictureMenu = menu;
    Chart1->PictureMenu = menu;
}

widgets::PagePicture TForm1::pictureOf(QObject *Sender) const
{
    const widgets::TTabSheet *shown = PageControl1->activePage();
    const bool fromControl = Sender == pic || Sender == pic2 || Sender == Chart1;
    if (fromControl ? Sender == pic : shown == TabSheet1)
        return diagrams::diagramPicture(*pic, *talvin, QStringLiteral("talvin-reflexion"));
    if (fromControl ? Sender == pic2 : shown == TabSheet3)
        return diagrams::diagramPicture(*pic2, *Shape2, QStringLiteral("talvin-transmission"));
    return chart::chartPicture(*Chart1, {Series3, Series2, Series1}, QStringLiteral("talvin-graphique"));
}

void TForm1::oncopypicture(QObject *Sender)
{
    widgets::copyPicture(pictureOf(Sender));
}

void TForm1::onsavepicture(QObject *Sender)
{
    widgets::savePictureAs(this, pictureOf(Sender));
}

void TForm1::onprintpicture(QObject *Sender)
{
    widgets::printPictureAs(this, pictureOf(Sender));
}
