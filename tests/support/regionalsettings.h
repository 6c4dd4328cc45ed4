// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace widgets {
class TChart;
}

// Tells the application that the regional settings in the environment
// changed, as a desktop's settings daemon would.
void announceLocaleChange();

// The numbers a chart's axes show, as written on them.
QStringList axisNumbers(const widgets::TChart &chart);
