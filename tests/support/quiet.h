// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/tedit.h"
#include "widgets/tradiobutton.h"

#include <QSignalBlocker>

// Prepare a case without running the controls' handlers.
inline void setQuietly(widgets::TEdit *field, const QString &text)
{
    const QSignalBlocker quiet(field);
    field->setText(text);
}

inline void chooseQuietly(widgets::TRadioButton *button)
{
    const QSignalBlocker quiet(button);
    button->setChecked(true);
}
