// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "events.h"

#include <QPushButton>

namespace widgets {

// A push button that hands its clicks to one assignable handler.
class TButton : public QPushButton
{
    Q_OBJECT

public:
    TButton(const QString &caption, QWidget *parent);

    // May stay empty: a click then skips it.
    TNotifyEvent OnClick;
};

}
