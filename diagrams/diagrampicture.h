// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/pagepicture.h"

namespace widgets {
class TImage;
}

namespace diagrams {

// What the user sees of a ray diagram at 100 %, the parameter box left out:
// the grating bar and whatever lies with it, what the drawing area shows of
// the drawing, and every label on the page that has a text, whole, with a
// margin of pictureMargin all round.
pictures::PagePicture diagramPicture(widgets::TImage &drawing, const QWidget &gratingBar, const QString &name);

inline constexpr int pictureMargin = 8;

}
