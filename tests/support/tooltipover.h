// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// The tip shown when the pointer rests on a widget at a point, or nothing.
QString toolTipOver(QWidget &widget, QPoint at);
