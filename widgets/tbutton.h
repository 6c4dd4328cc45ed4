#pragma once

#include "events.h"

#include <QPushButton>

namespace widgets {

class TButton : public QPushButton
{
public:
    TButton(const QString &caption, QWidget *parent);

    TNotifyEvent OnClick;
};

}
