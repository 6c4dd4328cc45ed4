// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QRect>

#include <utility>

class QWidget;

namespace widgets::zoom {

// A zoomed page shows every control at its design geometry and font times
// the page's factor. At factor 1 a control's geometry is its design itself;
// the design is kept aside only while the factor is not 1, so that code
// working at factor 1 sees nothing of it.

// The factor of the widget's window, 1 when it has none.
qreal factorOf(const QWidget *widget);

int scaled(int length, qreal factor);
QRect scaled(const QRect &rect, qreal factor);
QFont scaled(const QFont &font, qreal factor);

// The geometry the control has at factor 1.
QRect designGeometry(const QWidget *widget);
// Places the control at its design geometry times its factor.
void setDesignGeometry(QWidget *widget, const QRect &design);

// Sets the factor of everything inside the window.
void setFactor(QWidget *window, qreal factor);

// Scales a page's controls, and their own fonts, to the factor: labels keep
// their natural size at their zoomed font, group boxes' controls follow,
// every other control (a chart included) is placed and left to arrange its
// inside. Returning to 1 gives every control back its exact design.
// `before` is the factor the page was shown at.
void zoomPage(QWidget *page, qreal before, qreal factor);

// Scales one widget's own font from its design font (the window's, whose
// children inherit it).
void zoomFont(QWidget *widget, qreal factor);

// The font the widget has at factor 1: its own design font, or the one it
// inherits.
QFont designFont(const QWidget *widget);

// For as long as it lives, the page shows its controls at their design
// geometry and fonts and its window is at factor 1, so that what is
// rendered of it then is what it shows at 100 %, whatever the zoom; the
// zoom is given back after. Inside another, it changes nothing.
class AtDesignSize
{
public:
    explicit AtDesignSize(QWidget *page);
    ~AtDesignSize();
    AtDesignSize(const AtDesignSize &) = delete;
    AtDesignSize &operator=(const AtDesignSize &) = delete;

private:
    void show(qreal factor);

    QWidget *m_page;
    qreal m_factor;
    QList<std::pair<QWidget *, QRect>> m_zoomedPlaces;
};

}
