// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagrampicture.h"

#include "widgets/timage.h"

namespace diagrams {

pictures::PagePicture diagramPicture(widgets::TImage &drawing, const QWidget &gratingBar, const QString &name)
{
    return {drawing.parentWidget(), drawing.geometry().united(gratingBar.geometry()), name, {}};
}

}
