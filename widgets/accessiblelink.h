// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace widgets {

// From the first call on, an image set as a link is presented to assistive
// technology with the role Link, its accessible name and description, and a
// press action that clicks it.
void installAccessibleLinks();

}
