// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picturecaption.h"

class RayPage;

// The parameters a ray page's fields hold as typed, as a caption words
// them; the chart's are the reflection page's.
CaptionParameters captionParametersOf(const RayPage &tab, CaptionParameters::Page page);

// The page a ray page's caption names.
CaptionParameters::Page captionedPage(const RayPage &tab);
