// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturechecks.h"

#include "widgets/tapplication.h"
#include "widgets/tlineseries.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <charconv>
#include <cstdlib>

namespace checks {

namespace {

// Lets tests look inside exported pictures and tables: it counts and searches pixels, reads
// strokes and texts from SVG, runs pdftotext, pdfinfo and pdftoppm on PDF files, and compares a
// table of points with its curves. The pixel tests share near, and the external programs go
// through run. Failures come back as text or as a null image, not as exceptions, so a caller has
// to test the result.
bool near(QRgb pixel, QColor colour, int tolerance)
{
    // Alpha is left out, and the tolerance is inclusive: white with a tolerance of 8 accepts
    // channels from 247 to 255.
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance
        && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

bool foundAround(const QImage &image, QPoint centre, QColor colour)
{
    // A pixel drawn at twice the size covers two by two pixels from centre; one more on each side
    // allows for rounding. Around (10, 20) that is x from 9 to 12 and y from 19 to 22.
    for (int y = centre.y() - 1; y <= centre.y() + 2; ++y) {
        for (int x = centre.x() - 1; x <= centre.x() + 2; ++x) {
            if (image.rect().contains(x, y) && near(image.pixel(x, y), colour, 0))
                return true;
        }
    }
    return false;
}

// Blocks for up to 20 seconds and returns an empty string on success. A program that cannot start,
// crashes, runs too long or exits with a code other than 0 gives a message, and output is then
// left as it was.
QString run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2 %3")
            .arg(program, process.errorString(), QString::fromLocal8Bit(process.readAllStandardError()));
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return {};
}

}

int countNear(const QImage &image, QColor colour, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += near(image.pixel(x, y), colour, tolerance) ? 1 : 0;
    }
    return count;
}

QString raysAtTwice(const QImage &twice, const QImage &bitmap, QPoint offset)
{
    QStringList problems;
    for (const QColor ray : {QColor(Qt::black), QColor(Qt::blue), QColor(0, 128, 0), QColor(Qt::red)}) {
        int pixels = 0;
        int missing = 0;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                if (!near(bitmap.pixel(x, y), ray, 0))
                    continue;
                ++pixels;
                // The offset is in the bitmap's own pixels, so it is added before doubling: (5, 7)
                // with an offset of (10, 0) is looked for around (30, 14).
                missing += foundAround(twice, (QPoint(x, y) + offset) * 2, ray) ? 0 : 1;
            }
        }
        // Fewer than 50 pixels of a colour is a failure too, or a bitmap without that ray would
        // pass with nothing missing. The tenth is rounded down: of 205 pixels, 20 may be missing,
        // not 21.
        if (pixels < 50 || missing > pixels / 10)
            problems << QStringLiteral("%1: %2 of %3 pixels not at twice their place")
                            .arg(ray.name())
                            .arg(missing)
                            .arg(pixels);
    }
    return problems.join(QStringLiteral("; "));
}

SvgContents readSvg(const QByteArray &svg)
{
    SvgContents contents;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Read before the element's text, because readElementText moves the reader on to the
        // closing tag, where there are no attributes. Lower case makes two spellings of one colour
        // count once.
        const QStringView stroke = reader.attributes().value(QLatin1String("stroke"));
        if (!stroke.isEmpty() && !contents.strokes.contains(stroke.toString().toLower()))
            contents.strokes << stroke.toString().toLower();
        if (reader.name() == QLatin1String("image"))
            ++contents.images;
        else if (reader.name() == QLatin1String("text"))
            contents.texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
    }
    // Malformed input also ends the loop, so what was read before the error stays in contents
    // beside the message.
    if (reader.hasError())
        contents.error = reader.errorString();
    return contents;
}

QString spacesFolded(const QString &text)
{
    // Line ends and no-break spaces count as white space here, so a phrase can be found however
    // the text was broken into lines.
    return text.simplified();
}

PdfContents readPdf(const QString &fileName)
{
    PdfContents contents;
    contents.error = run(QStringLiteral("pdftotext"), {fileName, QStringLiteral("-")}, &contents.text);
    // Runs only if the text could be read, which keeps the first error from being overwritten.
    if (contents.error.isEmpty())
        contents.error = run(QStringLiteral("pdfinfo"), {fileName}, &contents.info);
    contents.text = spacesFolded(contents.text);
    return contents;
}

QImage pdfPage(const QString &fileName, int dotsPerInch)
{
    const QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("page"));
    // With -singlefile, pdftoppm writes one page and adds only the extension to the prefix,
    // without a page number.
    if (!run(QStringLiteral("pdftoppm"),
             {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"), QStringLiteral("-singlefile"),
              fileName, prefix},
             nullptr)
             .isEmpty())
        return {};
    // The image is loaded before the temporary folder is deleted on return.
    return QImage(prefix + QStringLiteral(".png"));
}

QRect inkedArea(const QImage &image)
{
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Joining to a null rectangle gives the other one, so the first inked pixel starts the
            // area; a blank image returns a null rectangle.
            if (!near(image.pixel(x, y), Qt::white, 8))
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

QString tableMatchesSeries(const QString &table, const std::array<const widgets::TLineSeries *, 3> &series)
{
    const QString decimal = widgets::TApplication::instance().decimalSeparator();
    // A decimal comma leaves the comma unusable between cells, so the semicolon takes its place.
    const QChar separator = decimal == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
    QStringList rows = table.split(QLatin1Char('\n'));
    // The final line end leaves an empty last string, hence 93 for 92 lines. The indexing below
    // relies on this count.
    if (rows.size() != 93 || !rows.back().isEmpty())
        return QStringLiteral("%1 lines, not a header, 91 rows and a final line end").arg(rows.size());
    for (int incidence = 0; incidence <= 90; ++incidence) {
        const QStringList cells = rows[incidence + 1].split(separator);
        if (cells.size() != 4 || cells[0] != QString::number(incidence))
            return QStringLiteral("row %1: '%2'").arg(incidence).arg(rows[incidence + 1]);
        for (std::size_t i = 0; i < series.size(); ++i) {
            const QList<QPointF> &points = series[i]->points();
            const QString &cell = cells[qsizetype(i) + 1];
            // A curve may stop before 90: with 50 points, rows 0 to 49 hold values and the cells
            // of rows 50 to 90 must be empty.
            if (qsizetype(incidence) >= points.size()) {
                if (!cell.isEmpty())
                    return QStringLiteral("row %1, column %2: '%3' beyond the curve")
                        .arg(incidence)
                        .arg(i + 1)
                        .arg(cell);
                continue;
            }
            QString readable = cell;
            readable.replace(decimal, QStringLiteral("."));
            // The C library's reading follows the locale Qt set from the
            // environment: under a French one it stops at the point.
            const QByteArray digits = readable.toLatin1();
            float value = 0;
            std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
            // The point is narrowed to float like the value read, so the two can be compared
            // exactly. Its x must also equal the row's incidence, which ties the index to the
            // angle.
            if (value != static_cast<float>(points[incidence].y()) || points[incidence].x() != incidence)
                return QStringLiteral("row %1, column %2: '%3' for %4")
                    .arg(incidence)
                    .arg(i + 1)
                    .arg(cell)
                    .arg(points[incidence].y());
        }
    }
    return {};
}

}
