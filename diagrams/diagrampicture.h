// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/pagepicture.h"

namespace widgets {
class TImage;
}

namespace diagrams {

// What the user sees of a ray diagram: its drawing area joined with the
// grating bar, with the ray labels where they lie on it, from the drawing
// area's top-left corner.
pictures::PagePicture diagramPicture(widgets::TImage &drawing, const QWidget &gratingBar, const QString &name);

}
