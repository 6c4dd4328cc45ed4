// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

// A PDF file read through poppler, as a user's viewer would read it.
namespace checks {

struct PdfContents
{
    QString text;
    QString info;
    // The document's XMP metadata, as pdfinfo -meta prints it.
    QString metadata;
    QString error;
};
// pdftotext's text, its runs of white space folded to one space, and
// pdfinfo's report.
PdfContents readPdf(const QString &fileName);
QString spacesFolded(const QString &text);
// The first page rendered by pdftoppm at that resolution; null when it fails.
QImage pdfPage(const QString &fileName, int dotsPerInch);

}
