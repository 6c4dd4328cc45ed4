// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's worksheet: both ray pages and the chart on one page,
// printed or exported as a PDF.
#include "talvin1.h"

#include "appsettings.h"
#include "worksheet.h"

#include "pictures/worksheet.h"
#include "widgets/tchart.h"
#include "widgets/timage.h"
#include "widgets/tpagecontrol.h"

namespace {

// The worksheet writes the parameters once, above everything: its drawings
// carry no caption of their own.
pictures::PagePicture uncaptioned(pictures::PagePicture picture)
{
    picture.caption.clear();
    return picture;
}

}

pictures::Worksheet TForm1::worksheet() const
{
    return worksheetOf(reflectionTab(), transmissionTab(), uncaptioned(pictureOf(reflectionTab().drawing)),
                       uncaptioned(pictureOf(transmissionTab().drawing)), uncaptioned(pictureOf(TabSheet2)));
}

void TForm1::onprintworksheet(QObject *)
{
    pictures::printWorksheetAs(this, worksheet());
}

// Opened where the last picture went; the pictures' next save opens there.
void TForm1::onexportworksheet(QObject *)
{
    if (const auto chosen = pictures::saveWorksheetAs(this, worksheet(), rememberedSavePlace().folder))
        rememberSavePlace(*chosen);
}
