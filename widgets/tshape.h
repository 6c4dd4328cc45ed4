// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tcolor.h"

#include <QWidget>

namespace widgets {

// A rectangle: outlined with the default one-pixel black pen, filled with a
// solid brush or hatched with vertical lines that leave what lies beneath
// visible.
class TShape : public QWidget
{
    Q_OBJECT

public:
    enum class BrushStyle { Solid, Vertical };

    explicit TShape(QWidget *parent);

    void setBrush(TColor colour, BrushStyle style);

    // Hatch lines stand on every eighth column of the parent, as a brush
    // aligned to the parent's origin would draw them.
    static constexpr int hatchSpacing = 8;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor m_brushColour = clWhite;
    BrushStyle m_brushStyle = BrushStyle::Solid;
};

}
