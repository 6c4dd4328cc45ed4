// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagepicture.h"

#include <QStringList>

namespace pictures {

// The filters a save dialog offers for the picture, PNG first; the table's
// only where the picture has one.
QStringList saveFilters(const PagePicture &picture);
// The filter of the type named by the extension, if the picture offers it;
// else the first.
QString filterOf(const PagePicture &picture, const QString &extension);
// The extension of the type the filter offers; empty for none.
QString extensionOf(const PagePicture &picture, const QString &filter);

// Dots and spaces ending a name are a slip of the keyboard, not part of
// the name the user meant; a name of nothing else is left as typed.
QString withoutTrailingSlips(const QString &fileName);

// The name the user typed, with the chosen filter's extension added when it
// has none of the offered ones; dots and spaces ending it are dropped.
QString withChosenExtension(const QString &typed, const QString &chosenFilter, const PagePicture &picture);

// The file a save writes for the name typed in its dialog:
// withChosenExtension's. A typed name that is a device or a pipe is refused
// with a WriteError.
QString fileToWrite(const QString &typed, const QString &chosenFilter, const PagePicture &picture);

// Writes the picture in the format its extension names (.png, .svg, .pdf, or
// .csv for its table), whole or not at all; a WriteError says why not.
void savePicture(const PagePicture &picture, const QString &fileName);

}
