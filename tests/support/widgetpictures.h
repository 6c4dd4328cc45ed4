// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

class QWidget;

namespace checks {

// The widget alone at twice its logical resolution, as an export or a screen
// at ratio 2 paints it; pixels it leaves unpainted are transparent.
QImage renderedAtTwice(QWidget &widget);
// The widget alone as an SVG document of its own size.
QByteArray renderedAsSvg(QWidget &widget);

}
