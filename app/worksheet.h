// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/worksheet.h"

#include <QString>
#include <QStringList>

#include <vector>

class RayPage;

// The parameters a ray page shows in one line, as its pictures' caption
// words them.
QString parametersLine(const RayPage &tab);

// The page's rays as the worksheet's table lists them: the page's name, then
// for each ray its name, what its label shows ("—" with no ray) and the
// working behind it; a page that drew no ray says why instead. A lamp's
// rays are its lines; white light's, the fan's two edges and a note of how
// many of its wavelengths leave.
std::vector<pictures::Worksheet::Row> rayRows(const RayPage &tab);

// The worksheet of both ray pages and the chart, with their pictures as the
// window gives them.
pictures::Worksheet worksheetOf(const RayPage &reflection, const RayPage &transmission,
                                pictures::PagePicture reflectionPicture, pictures::PagePicture transmissionPicture,
                                pictures::PagePicture chartPicture);
