// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QWidget>

// The window's fonts, mapped to metric-compatible faces: "MS Sans Serif" and
// "Arial" at an 11-pixel character height both come out as Liberation Sans,
// the window font slightly narrowed.
QFont windowFont();
QFont rayLabelFont();
void installFontSubstitutions();

// The light colours the layout was drawn in, every role set, so that the
// window looks the same under any desktop theme or palette.
QPalette windowPalette();

// The program's icon at every size drawn for it, so that a panel, a task
// switcher and a title bar each take the size they show.
QIcon talvinIcon();

// A control named as the real-window tests and screen readers find it.
template<typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// The widget's background painted in one colour.
void fillWith(QWidget *widget, QColor colour);
