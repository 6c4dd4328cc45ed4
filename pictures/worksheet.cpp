// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet.h"

#include "worksheetlayout.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace pictures {

namespace {

// Being a qreal, it makes each division of an integer resolution by it a real one: 96 / 72 gives
// 1.333, where two ints would give 1 and print the page too small.
constexpr qreal pointsPerInch = 72;

// The drawings are recorded at the screen's resolution, and a recording
// played back on a device of another scales its fonts once more: the page
// takes the recording's, which a page of vectors loses nothing at.
int recordingResolution()
{
    return QPicture().logicalDpiY();
}

// The page is laid out in points: a font of so many pixels is that many
// points high on paper, whatever the screen. Unhinted and unshaped, so that
// the text measured is the text printed, and a PDF reads back as typed.
QFont sheetFont(int points, bool bold)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The flag is added to the strategy the application's font already has, so that its other
    // preferences stay.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

// Escaping has to come before the line breaks are put in, or the <br> would itself be escaped and
// show as text. "a<b", a newline and "c" become "a&lt;b<br>c".
QString cellHtml(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString tableHtml(const Worksheet &sheet)
{
    const qsizetype columns = sheet.tableHeader.size();
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr>");
    // The last column, the working, takes what the others leave.
    for (qsizetype i = 0; i < columns; ++i) {
        // With five columns the first four ask for 15% each, 60% together, which leaves 40% to the
        // last.
        const QString width = i + 1 < columns ? QStringLiteral(" width=\"15%\"") : QString();
        // Both strings go into one arg() call, which fills the two markers in a single pass: a
        // "%1" typed in a header is left as it is.
        html += QStringLiteral("<th align=\"left\"%1>%2</th>").arg(width, cellHtml(sheet.tableHeader[i]));
    }
    html += QStringLiteral("</tr>");
    for (const Worksheet::Row &row : sheet.tableRows) {
        html += QStringLiteral("<tr>");
        // A single cell spans the whole table, and the heading flag counts in this branch alone: a
        // row of several cells is written the same with or without it.
        if (row.cells.size() == 1) {
            const QString text = cellHtml(row.cells.front());
            html += QStringLiteral("<td colspan=\"%1\">%2</td>")
                        .arg(columns)
                        .arg(row.heading ? QStringLiteral("<b>%1</b>").arg(text) : text);
        } else {
            for (const QString &cell : row.cells)
                html += QStringLiteral("<td>%1</td>").arg(cellHtml(cell));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// A block of text laid out at the page's width.
void setUp(QTextDocument &document, const QFont &font, qreal width)
{
    // The text width is what makes size().height() the height of the wrapped text, which
    // paintWorksheet hands to the layout. The document's own margin is set to 0 because
    // worksheetMargin already surrounds the text; any other value would indent it from the
    // drawings.
    document.setDefaultFont(font);
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(0);
    document.setTextWidth(width);
}

// A document draws from its own origin, so the painter is moved to the block's corner first.
// Restoring takes back both that shift and the clip drawContents sets, so the next block starts
// again from the page's coordinates.
void drawInto(QTextDocument &document, QPainter &painter, const QRectF &block)
{
    painter.save();
    painter.translate(block.topLeft());
    document.drawContents(&painter, QRectF(QPointF(0, 0), block.size()));
    painter.restore();
}

}

QPageSize paperFor(const std::optional<QPageSize> &printerDefault, QLocale::MeasurementSystem system)
{
    // An invalid size counts as none, so a printer that reports no usable paper still leaves the
    // choice to the region.
    if (printerDefault && printerDefault->isValid())
        return *printerDefault;
    return QPageSize(system == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QPageSize userPaper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    std::optional<QPageSize> printerDefault;
    // Where no default printer is set up the info is null; the optional then stays empty and
    // paperFor goes by the measurement system.
    if (!printer.isNull())
        printerDefault = printer.defaultPageSize();
    return paperFor(printerDefault, QLocale::system().measurementSystem());
}

// Works in two passes: the three texts are first wrapped at the page's width to learn their
// heights, then layOutWorksheet places every part from those heights and the drawings' sizes, and
// only then is anything drawn.
void paintWorksheet(const Worksheet &sheet, QPainter &painter, QSizeF paper)
{
    // This must stay equal to the content width layOutWorksheet computes, or the heights measured
    // here would belong to other line breaks. On a page 595 points wide it is 595 - 2 * 42.52,
    // about 510.
    const qreal width = paper.width() - 2 * worksheetMargin;
    QTextDocument title;
    setUp(title, sheetFont(16, true), width);
    title.setPlainText(sheet.title);
    QTextDocument parameters;
    setUp(parameters, sheetFont(9, false), width);
    parameters.setPlainText(sheet.parameters.join(QLatin1Char('\n')));
    QTextDocument table;
    setUp(table, sheetFont(7, false), width);
    table.setHtml(tableHtml(sheet));

    // The values are matched to the fields of WorksheetMeasures by position. Reordering fields of
    // the same type there would still compile, and would swap the parts' sizes.
    const WorksheetMeasures measures{QSizeF(sheet.reflection.area.size()), QSizeF(sheet.transmission.area.size()),
                                     QSizeF(sheet.chart.area.size()),   title.size().height(),
                                     parameters.size().height(),        table.size().height()};
    const WorksheetLayout layout = layOutWorksheet(paper, measures);
    painter.setPen(Qt::black);
    drawInto(title, painter, layout.title);
    drawInto(parameters, painter, layout.parameters);
    for (const auto &[picture, place] : {std::pair{&sheet.reflection, layout.reflection},
                                         std::pair{&sheet.transmission, layout.transmission},
                                         std::pair{&sheet.chart, layout.chart}}) {
        // An empty place is the layout's answer for a drawing without a size or without room on
        // the page, so there is nothing to scale it into.
        if (!place.isEmpty())
            paintPictureInto(*picture, painter, place);
    }
    drawInto(table, painter, layout.table);
}

QByteArray worksheetPdf(const Worksheet &sheet, const QPageSize &paper)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    // The buffer is declared before the writer and the writer before the painter, so that they are
    // destroyed in the reverse order and none outlives the device it writes to.
    QPdfWriter writer(&buffer);
    const int resolution = recordingResolution();
    writer.setResolution(resolution);
    writer.setTitle(sheet.title);
    writer.setCreator(QStringLiteral("Talvin"));
    // The page has no margins of its own because the layout already leaves worksheetMargin;
    // margins here would be added to those.
    writer.setPageLayout(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    // From here one painter unit is one point: at 96 dots per inch the scale is 1.333, and 72
    // units cover 96 dots, an inch.
    painter.scale(resolution / pointsPerInch, resolution / pointsPerInch);
    paintWorksheet(sheet, painter, writer.pageLayout().fullRect(QPageLayout::Point).size());
    // Ending the painter makes the writer finish the document into the buffer. Left to the
    // destructors, that would come after the return statement.
    painter.end();
    return pdf;
}

void printWorksheet(const Worksheet &sheet, QPrinter &printer)
{
    // The page's margins are the worksheet's own, from the paper's edge.
    printer.setFullPage(true);
    printer.setResolution(recordingResolution());
    printOnto(printer, [&sheet, &printer](QPainter &painter) {
        // The resolution is read back from the printer instead of reusing the one asked for, since
        // a printer may settle on another. At 600 dots per inch the scale is 8.33.
        const qreal scale = printer.resolution() / pointsPerInch;
        painter.scale(scale, scale);
        paintWorksheet(sheet, painter, printer.pageLayout().fullRect(QPageLayout::Point).size());
    });
}

std::optional<SaveDialogPlace> saveWorksheetAs(QWidget *parent, const Worksheet &sheet, const QString &folder)
{
    // userPaper() is called inside the lambda, so the default printer is looked up when the PDF is
    // produced, not when this function is entered.
    return savePdfAs(parent, QCoreApplication::translate("Pictures", "Exporter la fiche en PDF"), sheet.name, folder,
                     [&sheet]() { return worksheetPdf(sheet, userPaper()); });
}

void printWorksheetAs(QWidget *parent, const Worksheet &sheet)
{
    // The mode is just a starting point, as printWorksheet sets the resolution again. The dialog
    // edits this same printer, so portrait has to be set before it opens: set afterwards, it would
    // override the user's choice.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(sheet.name);
    printer.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("Pictures", "Imprimer la fiche"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    printWorksheet(sheet, printer);
}

}
