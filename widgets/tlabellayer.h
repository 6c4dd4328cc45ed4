// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace widgets {

// A transparent layer of labels laid over a drawing: it takes no mouse
// events and draws nothing of its own, so the drawing under it keeps its
// tool tips and menu, and a picture of the page takes the labels alone.
class TLabelLayer : public QWidget
{
    Q_OBJECT

public:
    explicit TLabelLayer(QWidget *parent);
};

}
