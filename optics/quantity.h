// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace optics {

// What the labels show and the chart plots for each diffracted ray.
enum class Quantity { Deviation, DiffractionAngle };

}
