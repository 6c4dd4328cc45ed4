// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlabellayer.h"

namespace widgets {

// Makes the mouse pass through the layer and its labels.
TLabelLayer::TLabelLayer(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

}
