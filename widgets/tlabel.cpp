// SPDX-License-Identifier: GPL-3.0-or-later
#include "tlabel.h"

namespace widgets {

TLabel::TLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    adjustSize();
}

void TLabel::setCaption(const QString &caption)
{
    if (caption == text())
        return;
    setText(caption);
    resize(sizeHint());
}

}
