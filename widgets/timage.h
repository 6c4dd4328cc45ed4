// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events.h"
#include "focusframe.h"
#include "tcanvas.h"

#include <QWidget>

#include <memory>

namespace widgets {

// An image showing a bitmap at its top-left corner. The bitmap is made, white
// and of the image's own size, on the first access to the canvas; until then
// the image shows nothing. Drawn transparently, the colour of the bitmap's
// bottom-left pixel lets the parent show through. On a screen above ratio 1,
// and rendered onto an SVG generator, a PDF writer or a printer, it paints
// its canvas's drawing list instead of the bitmap (TCanvas::paint).
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget *parent);

    TCanvas &canvas();
    bool hasPicture() const { return m_canvas != nullptr; }
    const TCanvas *existingCanvas() const { return m_canvas.get(); }
    // The size at zoom 1, the bitmap's whatever the page's zoom.
    QSize designSize() const;

    void setTransparent(bool transparent);
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }

    // Announced to assistive technology as a link named spokenName, the
    // address it opens as its description; activating it, or Enter or Space
    // when it has the focus, clicks. Any other image is a graphic.
    void setLink(const QString &spokenName, const QString &address);
    bool isLink() const { return m_link; }

    // Runs OnClick, as a click of the mouse does.
    void click();

    TNotifyEvent OnClick;
    TMouseMoveEvent OnMouseMove;
    // A right click on the control; unset, the click goes to the parent.
    TContextPopupEvent PictureMenu;

protected:
    void paintEvent(QPaintEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void pictureChanged();
    void followCover();

    std::unique_ptr<TCanvas> m_canvas;
    FocusFrame m_focusFrame;
    bool m_transparent = false;
    bool m_autoSize = false;
    bool m_pressed = false;
    bool m_link = false;
};

}
