// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagepicture.h"

class QWidget;

namespace pictures {

// Puts the picture on the clipboard as image/png, at twice its logical size,
// and as image/svg+xml.
void copyPicture(const PagePicture &picture);

// Asks for a file name and writes the picture there in the format its
// extension names; a cancelled dialog does nothing.
void savePictureAs(QWidget *parent, const PagePicture &picture);

// Asks for a printer (or a PDF file) and prints the picture; a cancelled
// dialog does nothing.
void printPictureAs(QWidget *parent, const PagePicture &picture);

}
