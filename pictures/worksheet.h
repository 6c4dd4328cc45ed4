// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pagepicture.h"
#include "pictureactions.h"

#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace pictures {

// One page for a lesson: its title, the parameters it was computed for,
// both diagrams and the chart as the user sees them, and a table of the
// rays, every text already in the user's language.
struct Worksheet
{
    QString title;
    // One line each.
    QStringList parameters;
    PagePicture reflection;
    PagePicture transmission;
    PagePicture chart;
    // A row of the table: a ray's cells, or one cell across the table.
    struct Row
    {
        QStringList cells;
        // A section's name, set apart from the rows below it.
        bool heading = false;
    };
    QStringList tableHeader;
    std::vector<Row> tableRows;
    // A file name to offer, without its extension.
    QString name;
};

// The user's paper: the default printer's where one is set up, else the
// one the measurement system of the user's region uses (Letter for the US
// system, A4 for any other).
QPageSize paperFor(const std::optional<QPageSize> &printerDefault, QLocale::MeasurementSystem system);
QPageSize userPaper();

// Paints the worksheet on a page of that size, in points from the paper's
// corner, through the painter's transformation: the texts as text, the
// drawings as vectors, all within the page's margins.
void paintWorksheet(const Worksheet &sheet, QPainter &painter, QSizeF paper);

// One portrait page of that size, its text searchable.
QByteArray worksheetPdf(const Worksheet &sheet, const QPageSize &paper);
// On the printer's paper, as its orientation lays it. A printer that cannot
// start, or an output file that cannot be written whole, is a WriteError.
void printWorksheet(const Worksheet &sheet, QPrinter &printer);

// The worksheet as a PDF on the user's paper, through the save dialog and
// its question before a file is replaced; returns where it went.
std::optional<SaveDialogPlace> saveWorksheetAs(QWidget *parent, const Worksheet &sheet, const QString &folder);
// Asks for a printer (or a file), portrait unless the user turns it, and
// prints the worksheet; a cancelled dialog does nothing.
void printWorksheetAs(QWidget *parent, const Worksheet &sheet);

}
