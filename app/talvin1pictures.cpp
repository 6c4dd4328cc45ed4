// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pictures: which one each control and page gives, and
// the handlers that copy, save and print it.
#include "talvin1.h"

#include "chart/chartpicture.h"
#include "diagrams/diagrampicture.h"

#include "pictures/pictureactions.h"
#include "pictures/tpicturemenu.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tshape.h"
#include "widgets/tshortcut.h"

void TForm1::wirePictureExport()
{
    const auto notify = [this](void (TForm1::*handler)(QObject *)) {
        return [this, handler](QObject *sender) { (this->*handler)(sender); };
    };
    const pictures::TPictureMenu menu{notify(&TForm1::oncopypicture), notify(&TForm1::onsavepicture),
                                     notify(&TForm1::onprintpicture)};
    pic->PictureMenu = menu;
    pic2->PictureMenu = menu;
    Chart1->PictureMenu = menu;
    (new widgets::TShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this))->OnExecute = menu.OnCopy;
    (new widgets::TShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this))->OnExecute = menu.OnSave;
    (new widgets::TShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this))->OnExecute = menu.OnPrint;
}

pictures::PagePicture TForm1::pictureOf(QObject *Sender) const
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
    pictures::copyPicture(pictureOf(Sender));
}

void TForm1::onsavepicture(QObject *Sender)
{
    pictures::savePictureAs(this, pictureOf(Sender));
}

void TForm1::onprintpicture(QObject *Sender)
{
    pictures::printPictureAs(this, pictureOf(Sender));
}
