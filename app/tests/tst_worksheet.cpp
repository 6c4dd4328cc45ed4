// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet: both ray pages, the chart and the rays' table on one page,
// exported as a PDF or printed, in the language the run was started in.
#include "buildform.h"

#include "tests/support/dialoganswers.h"
#include "tests/support/guitestmain.h"
#include "tests/support/pdfcontents.h"
#include "tests/support/pixels.h"
#include "tests/support/reportspy.h"

#include "app/languages.h"
#include "app/rayworkingview.h"
#include "diagrams/raydiagram.h"
#include "app/windowzoom.h"
#include "app/worksheet.h"
#include "pictures/worksheet.h"
#include "pictures/worksheetlayout.h"
#include "pictures/writeerror.h"
#include "widgets/tapplication.h"
#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tcanvas.h"
#include "widgets/tlabel.h"
#include "widgets/tspinedit.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace pictures;

namespace {

struct Expected
{
    QString title;
    QString reflectionParameters;
    QString transmissionParameters;
    QString noRay;
    QString noSolution;
    QString printTitle;
};

const Expected french{
    QStringLiteral("Talvin — réseau de diffraction plan"),
    QStringLiteral("Réflexion · α = 30° · 1200 traits/mm · ordre 1 · λ = 450, 550, 700 nm · Déviation"),
    QStringLiteral("Transmission · α = 30° · 1200 traits/mm · ordre 1 · λ = 450, 550, 700 nm · Déviation"),
    QStringLiteral("Aucun rayon tracé"),
    QStringLiteral("pas de rayon diffracté dans cet ordre"),
    QStringLiteral("Imprimer la fiche"),
};

const Expected english{
    QStringLiteral("Talvin — plane diffraction grating"),
    QStringLiteral("Reflection · α = 30° · 1200 lines/mm · order 1 · λ = 450, 550, 700 nm · Deviation"),
    QStringLiteral("Transmission · α = 30° · 1200 lines/mm · order 1 · λ = 450, 550, 700 nm · Deviation"),
    QStringLiteral("No ray drawn"),
    QStringLiteral("no diffracted ray in this order"),
    QStringLiteral("Print the worksheet"),
};

const Expected &expectedHere()
{
    return qEnvironmentVariable("LANG").startsWith(QLatin1String("en")) ? english : french;
}

// Poppler's page size line: "Page size:      595 x 842 pts (A4)".
QString pageSizeOf(const checks::PdfContents &pdf)
{
    for (const QString &line : pdf.info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Page size:")))
            return line.section(QLatin1Char(':'), 1).simplified();
    }
    return {};
}

QString pagesOf(const checks::PdfContents &pdf)
{
    for (const QString &line : pdf.info.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.section(QLatin1Char(':'), 1).simplified();
    }
    return {};
}

// The bitmaps a PDF holds, as pdfimages lists them below its two header
// lines.
int imagesIn(const QString &fileName)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), fileName});
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return -1;
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return int(lines.size()) - 2;
}

struct Word
{
    QString text;
    // In points from the page's corner.
    QRectF box;
};

// Every word pdftotext finds, where it finds it.
QList<Word> wordsOf(const QString &fileName)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<Word> words;
    const QString page = QString::fromUtf8(process.readAllStandardOutput());
    for (const QRegularExpressionMatch &found : word.globalMatch(page)) {
        const auto at = [&found](int group) { return QLocale::c().toDouble(found.captured(group)); };
        words.append({found.captured(5), QRectF(QPointF(at(1), at(2)), QPointF(at(3), at(4)))});
    }
    return words;
}

// Poppler's picture of the page, and its words: each lies within the
// margins and shows ink where it lies, and no ink lies beyond the margins.
// The drawings are vectors and text, not one bitmap.
void checkPage(const QString &fileName, QSizeF paper)
{
    QCOMPARE(imagesIn(fileName), 0);
    constexpr qreal dotsPerInch = 96;
    constexpr qreal perPoint = dotsPerInch / 72;
    const QImage page = checks::pdfPage(fileName, int(dotsPerInch));
    QVERIFY(!page.isNull());
    QVERIFY(qAbs(page.width() - paper.width() * perPoint) <= 1 && qAbs(page.height() - paper.height() * perPoint) <= 1);
    // A pixel's tolerance for poppler's rounding of the edge.
    const int margin = int(worksheetMargin * perPoint) - 1;
    const QRect inside = page.rect().adjusted(margin, margin, -margin, -margin);
    const QRect inked = checks::inkedArea(page);
    QVERIFY2(inside.contains(inked), qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                                                    .arg(inked.x())
                                                    .arg(inked.y())
                                                    .arg(inked.width())
                                                    .arg(inked.height())));
    // The drawings reach down the page, not a strip of it.
    QVERIFY(inked.height() > inside.height() * 9 / 10);
    for (const QColor colour : {QColor(Qt::blue), QColor(0, 128, 0), QColor(Qt::red)})
        QVERIFY2(checks::countNear(page, colour, 40) > 100, qPrintable(colour.name()));

    const QList<Word> words = wordsOf(fileName);
    QVERIFY(words.size() > 100);
    const QRectF content = QRectF(QPointF(0, 0), paper).adjusted(worksheetMargin, worksheetMargin, -worksheetMargin,
                                                                 -worksheetMargin);
    for (const Word &word : words) {
        QVERIFY2(content.adjusted(-1, -1, 1, 1).contains(word.box), qPrintable(word.text));
        const QRect shown = QRectF(word.box.topLeft() * perPoint, word.box.bottomRight() * perPoint).toAlignedRect();
        QVERIFY2(checks::countNear(page, shown, Qt::white, 60) < shown.width() * shown.height(), qPrintable(word.text));
    }
}

// What the window shows that a worksheet must leave as it found it: every
// label's text and place, both drawings' bitmaps, the zoom.
QStringList shownState(const TForm1 &form)
{
    QStringList state;
    for (const widgets::TLabel *label : form.findChildren<widgets::TLabel *>()) {
        state << QStringLiteral("%1 %2 %3,%4 %5")
                     .arg(label->objectName(), label->caption())
                     .arg(label->x())
                     .arg(label->y())
                     .arg(label->font().toString());
    }
    for (const widgets::TImage *drawing : {form.pic, form.pic2})
        state << QString::number(drawing->existingCanvas()->bitmap().cacheKey());
    state << QString::number(form.Zoom->factor());
    return state;
}

void writeFile(const QString &fileName, const QByteArray &contents)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(contents), contents.size());
}

}

class TestWorksheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installTranslations(*QCoreApplication::instance()); }
    void init();
    void cleanup();

    void exportedFromTheMenu();
    void drawingsStayInsideTheMargins_data();
    void drawingsStayInsideTheMargins();
    void sameAtAnyZoom();
    void printed();
    void menuEntries();
    void pageThatFails_data();
    void pageThatFails();
    void exportIntoProcIsOneReport();
    void linesOfALamp();
    void edgesOfWhiteLight_data();
    void edgesOfWhiteLight();
    void existingFileAsksFirst_data();
    void existingFileAsksFirst();

private:
    // Each label's text of both ray pages: the angles a worksheet must give.
    QStringList shownAngles() const;

    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestWorksheet::init()
{
    m_form = buildFormWithChart();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->alphatxt->setText(QStringLiteral("30"));
    m_form->alpha2txt->setText(QStringLiteral("30"));
    QCoreApplication::processEvents();
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestWorksheet::cleanup()
{
    m_folder.reset();
    m_form.reset();
}

QStringList TestWorksheet::shownAngles() const
{
    QStringList angles;
    for (const RayPage *tab : {&m_form->reflectionTab(), &m_form->transmissionTab()}) {
        for (const widgets::TLabel *label : tab->rayLabels)
            angles << label->caption();
    }
    return angles;
}

// The whole way a user goes: the menu's entry, the save dialog, one page of
// the user's paper holding the title, both pages' parameters and every
// angle as text.
void TestWorksheet::exportedFromTheMenu()
{
    const Expected &expected = expectedHere();
    checks::answerSaveDialog(m_folder->filePath(QStringLiteral("lesson")), QStringLiteral("*.pdf"));
    const QStringList before = shownState(*m_form);
    ReportSpy spy;
    m_form->findChild<QAction *>(QStringLiteral("exportWorksheetAction"))->trigger();
    QVERIFY2(spy.reports().isEmpty(), qPrintable(spy.texts().join(QLatin1Char('\n'))));
    QCoreApplication::processEvents();
    QCOMPARE(shownState(*m_form), before);
    const checks::PdfContents pdf = checks::readPdf(m_folder->filePath(QStringLiteral("lesson.pdf")));
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pagesOf(pdf), QStringLiteral("1"));
    // With no printer set up, the region's paper.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const bool american = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
        QCOMPARE(pageSizeOf(pdf),
                 american ? QStringLiteral("612 x 792 pts (letter)") : QStringLiteral("595 x 842 pts (A4)"));
    }
    QVERIFY2(pdf.info.contains(expected.title), qPrintable(pdf.info));
    for (const QString &text : {expected.title, expected.reflectionParameters, expected.transmissionParameters})
        QVERIFY2(pdf.text.contains(text), qPrintable(text + QStringLiteral("\n in \n") + pdf.text));
    const QStringList angles = shownAngles();
    QCOMPARE(angles.size(), 6);
    // Each angle in its drawing and in the table.
    for (const QString &angle : angles) {
        QVERIFY(angle.endsWith(QStringLiteral("°")));
        QVERIFY2(pdf.text.count(angle) >= 2, qPrintable(angle + QStringLiteral(" in ") + pdf.text));
    }
    for (const RayPage *tab : {&m_form->reflectionTab(), &m_form->transmissionTab()})
        QVERIFY2(pdf.text.contains(tab->incidentLabel->caption()), qPrintable(tab->incidentLabel->caption()));
    for (const QString &curve : m_form->Chart1->legendTexts())
        QVERIFY2(pdf.text.contains(curve), qPrintable(curve));
}

void TestWorksheet::drawingsStayInsideTheMargins_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QString>("size");
    QTest::newRow("A4") << QPageSize::A4 << QStringLiteral("595 x 842 pts (A4)");
    QTest::newRow("Letter") << QPageSize::Letter << QStringLiteral("612 x 792 pts (letter)");
}

void TestWorksheet::drawingsStayInsideTheMargins()
{
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QString, size);
    const QString fileName = m_folder->filePath(QStringLiteral("sheet.pdf"));
    writeFile(fileName, worksheetPdf(m_form->worksheet(), QPageSize(paper)));
    QCOMPARE(pageSizeOf(checks::readPdf(fileName)), size);
    checkPage(fileName, QPageSize(paper).size(QPageSize::Point));
}

// The print goes through the printer's own route, its file written whole:
// one page of the printer's paper, the same texts.
// The pictures are the page's at 100 %, whatever the window's zoom: every
// word stands where it stood. (The chart's title is left out: Qt lays it
// out again at each zoom, a hair apart, in its own picture too.)
void TestWorksheet::sameAtAnyZoom()
{
    const QStringList title = (m_form->Chart1->title() + QLatin1Char(' ') + m_form->Chart1->titleSecondLine())
                                  .split(QLatin1Char(' '));
    const auto placedWords = [this, &title]() {
        const QString fileName = m_folder->filePath(QStringLiteral("zoomed.pdf"));
        writeFile(fileName, worksheetPdf(m_form->worksheet(), QPageSize(QPageSize::A4)));
        QStringList placed;
        for (const Word &word : wordsOf(fileName)) {
            if (!title.contains(word.text))
                placed << QStringLiteral("%1 %2,%3")
                              .arg(word.text)
                              .arg(qRound(word.box.x() * 2))
                              .arg(qRound(word.box.y() * 2));
        }
        return placed;
    };
    const QStringList actualSize = placedWords();
    QVERIFY(actualSize.size() > 100);
    m_form->Zoom->setPercent(200);
    QCoreApplication::processEvents();
    QCOMPARE(m_form->Zoom->factor(), 2.0);
    QCOMPARE(placedWords(), actualSize);
}

void TestWorksheet::printed()
{
    const Expected &expected = expectedHere();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString fileName = m_folder->filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(fileName);
    printWorksheet(m_form->worksheet(), printer);
    const checks::PdfContents pdf = checks::readPdf(fileName);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pagesOf(pdf), QStringLiteral("1"));
    QCOMPARE(pageSizeOf(pdf), QStringLiteral("595 x 842 pts (A4)"));
    QVERIFY2(pdf.text.contains(expected.reflectionParameters), qPrintable(pdf.text));
    for (const QString &angle : shownAngles())
        QVERIFY2(pdf.text.contains(angle), qPrintable(angle + QStringLiteral(" in ") + pdf.text));
    checkPage(fileName, QPageSize(QPageSize::A4).size(QPageSize::Point));

    // A file the print cannot write is its failure, and nothing is left.
    printer.setOutputFileName(QStringLiteral("/proc/printed.pdf"));
    QVERIFY_THROWS_EXCEPTION(WriteError, printWorksheet(m_form->worksheet(), printer));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/printed.pdf")));
}

// Both entries stand in the file menu under their names, which a screen
// reader reads; Ctrl+Shift+P opens the print dialog, titled for the
// worksheet, and a cancel prints nothing.
void TestWorksheet::menuEntries()
{
    QMenu *file = m_form->MainMenu1->actions().front()->menu();
    QVERIFY(file);
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(file);
    QVERIFY(menu);
    QStringList named;
    for (int i = 0; i < menu->childCount(); ++i)
        named << menu->child(i)->text(QAccessible::Name);
    const QStringList entries{m_form->findChild<QAction *>(QStringLiteral("printWorksheetAction"))->text(),
                              m_form->findChild<QAction *>(QStringLiteral("exportWorksheetAction"))->text()};
    for (const QString &entry : entries) {
        QVERIFY2(!entry.isEmpty() && named.contains(entry), qPrintable(named.join(QLatin1Char('|'))));
        QVERIFY(entry.endsWith(QStringLiteral("…")));
    }

    QString title;
    checks::whenDialogOpens([&title](QDialog &dialog) {
        title = dialog.windowTitle();
        dialog.reject();
    });
    ReportSpy spy;
    m_form->alphatxt->setFocus();
    QTest::keyClick(m_form->alphatxt, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(title, expectedHere().printTitle);
    QVERIFY(spy.reports().isEmpty());
    QCOMPARE(m_form->alphatxt->text(), QStringLiteral("30"));
}

void TestWorksheet::pageThatFails_data()
{
    QTest::addColumn<bool>("unparsed");
    QTest::newRow("a wavelength that does not parse") << true;
    QTest::newRow("order 2: the red ray has no solution") << false;
}

// What the screen shows, the worksheet shows: the failing page's missing
// rays absent and the failure told in the table, the other page whole. The
// export itself reports nothing.
void TestWorksheet::pageThatFails()
{
    QFETCH(bool, unparsed);
    const Expected &expected = expectedHere();
    {
        ReportSpy failure;
        widgets::TApplication::instance().runReported([this, unparsed]() {
            if (unparsed) {
                m_form->lambv->setText(QStringLiteral("abc"));
                m_form->comcalcclick(m_form->comcalc);
            } else {
                m_form->ordre->assignValue(2);
            }
        });
        QVERIFY(!failure.reports().isEmpty());
    }
    std::vector<QStringList> rows;
    for (const Worksheet::Row &row : rayRows(m_form->reflectionTab()))
        rows.push_back(row.cells);
    if (unparsed) {
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[1].size(), 1);
        QVERIFY2(rows[1][0].startsWith(expected.noRay) && rows[1][0].contains(QStringLiteral("'abc'")),
                 qPrintable(rows[1][0]));
    } else {
        QCOMPARE(rows.size(), std::size_t(4));
        QCOMPARE(rows[3][1], QStringLiteral("—"));
        QVERIFY2(rows[3][2].contains(expected.noSolution), qPrintable(rows[3][2]));
        QVERIFY(rows[1][1].endsWith(QStringLiteral("°")));
    }

    ReportSpy spy;
    const QString fileName = m_folder->filePath(QStringLiteral("failing.pdf"));
    writeFile(fileName, worksheetPdf(m_form->worksheet(), QPageSize(QPageSize::A4)));
    QVERIFY(spy.reports().isEmpty());
    const checks::PdfContents pdf = checks::readPdf(fileName);
    QCOMPARE(pagesOf(pdf), QStringLiteral("1"));
    QVERIFY2(pdf.text.contains(unparsed ? expected.noRay : QStringLiteral("—")), qPrintable(pdf.text));
    for (const QString &angle : shownAngles()) {
        if (!angle.isEmpty())
            QVERIFY2(pdf.text.contains(angle), qPrintable(angle));
    }
    if (unparsed)
        QVERIFY(pdf.text.contains(QStringLiteral("λ = 450, ?, 700 nm")));
}

// Each of the lamp's lines is a row on both pages, with the angle its label
// shows in the drawing and its working; the PDF holds every angle twice.
void TestWorksheet::linesOfALamp()
{
    m_form->reflectionTab().source->setCurrentIndex(2);
    const QString fileName = m_folder->filePath(QStringLiteral("mercury.pdf"));
    writeFile(fileName, worksheetPdf(m_form->worksheet(), QPageSize(QPageSize::A4)));
    const checks::PdfContents pdf = checks::readPdf(fileName);
    QVERIFY2(pdf.error.isEmpty(), qPrintable(pdf.error));
    QCOMPARE(pagesOf(pdf), QStringLiteral("1"));
    const QString separator = widgets::TApplication::instance().decimalSeparator();
    for (const RayPage *tab : {&m_form->reflectionTab(), &m_form->transmissionTab()}) {
        const std::vector<Worksheet::Row> rows = rayRows(*tab);
        QCOMPARE(rows.size(), std::size_t(1 + 6));
        const diagrams::RayDiagram &diagram = *tab->working->diagram();
        QCOMPARE(diagram.lines.size(), std::size_t(6));
        for (std::size_t i = 0; i < diagram.lines.size(); ++i) {
            const QStringList &cells = rows[diagram.lineWorkings[i] + 1].cells;
            QCOMPARE(cells.size(), 3);
            QVERIFY2(cells[1].endsWith(QStringLiteral("°")), qPrintable(cells[1]));
            QVERIFY2(diagram.lines[i].caption.endsWith(cells[1]),
                     qPrintable(diagram.lines[i].caption + QStringLiteral(" | ") + cells[1]));
            QVERIFY2(pdf.text.count(cells[1]) >= 2, qPrintable(cells[1] + QStringLiteral(" in ") + pdf.text));
            // The working names the same line the row does.
            QVERIFY2(cells[2].startsWith(cells[0]), qPrintable(cells[0] + QStringLiteral(" | ") + cells[2]));
        }
        QCOMPARE(rows[1].cells[0], QStringLiteral("Hg, 404@66 nm").replace(u'@', separator));
        QCOMPARE(rows[6].cells[0], QStringLiteral("Hg, 579@07 nm").replace(u'@', separator));
    }
    QVERIFY2(pdf.text.contains(QStringLiteral("404@66").replace(u'@', separator)), qPrintable(pdf.text));
}

void TestWorksheet::edgesOfWhiteLight_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("longest");
    QTest::addColumn<int>("leaving");
    QTest::newRow("the first order: the whole spectrum leaves") << 1 << "780 nm" << 201;
    // 2 × 626 × 1200 × 10⁻⁶ − sin 30° > 1.
    QTest::newRow("the second order: the fan ends at 624 nm") << 2 << "624 nm" << 123;
}

// Of white light's hundreds of rays, the table gives the fan's two edges
// and how many leave, not a row each.
void TestWorksheet::edgesOfWhiteLight()
{
    QFETCH(int, order);
    QFETCH(QString, longest);
    QFETCH(int, leaving);
    ReportSpy spy;
    widgets::TApplication::instance().runReported([this, order]() {
        m_form->reflectionTab().source->setCurrentIndex(1);
        m_form->ordre->assignValue(order);
    });
    const std::vector<Worksheet::Row> rows = rayRows(m_form->reflectionTab());
    QCOMPARE(rows.size(), std::size_t(4));
    QCOMPARE(rows[1].cells.value(0), QStringLiteral("380 nm"));
    QCOMPARE(rows[2].cells.value(0), longest);
    for (const Worksheet::Row &edge : {rows[1], rows[2]}) {
        QCOMPARE(edge.cells.size(), 3);
        QVERIFY2(edge.cells[1].endsWith(QStringLiteral("°")), qPrintable(edge.cells[1]));
        QVERIFY2(edge.cells[2].startsWith(edge.cells[0]), qPrintable(edge.cells[2]));
    }
    QCOMPARE(rows[3].cells.size(), 1);
    QVERIFY2(rows[3].cells[0].contains(QStringLiteral(" %1 ").arg(leaving))
                 && rows[3].cells[0].contains(QStringLiteral(" 201 ")),
             qPrintable(rows[3].cells[0]));
    // As many rays as the drawing traces, the shortest's label its angle.
    const diagrams::RayDiagram &diagram = *m_form->reflectionTab().working->diagram();
    QCOMPARE(int(diagram.lines.size()), leaving);
    QVERIFY2(diagram.lines.front().caption.endsWith(rows[1].cells[1]), qPrintable(diagram.lines.front().caption));
}

// Refused by the file's own writing: one report naming the file, nothing
// written.
void TestWorksheet::exportIntoProcIsOneReport()
{
    checks::answerSaveDialog(QStringLiteral("/proc/lesson"), QStringLiteral("*.pdf"));
    ReportSpy spy;
    m_form->findChild<QAction *>(QStringLiteral("exportWorksheetAction"))->trigger();
    QCOMPARE(spy.reports().size(), 1);
    QVERIFY2(spy.texts().front().contains(QStringLiteral("'/proc/lesson.pdf'")), qPrintable(spy.texts().front()));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/lesson.pdf")));
}

void TestWorksheet::existingFileAsksFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("reply");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("replaced once the user says so") << QMessageBox::Yes << true;
    QTest::newRow("kept when the user says no") << QMessageBox::No << false;
}

// A name typed without its extension is asked about as the file written.
void TestWorksheet::existingFileAsksFirst()
{
    QFETCH(QMessageBox::StandardButton, reply);
    QFETCH(bool, replaced);
    const QString fileName = m_folder->filePath(QStringLiteral("lesson.pdf"));
    writeFile(fileName, "before");
    ReportSpy spy;
    const auto [dialogs, questions] = [&]() {
        checks::SaveAnswers answers(m_folder->filePath(QStringLiteral("lesson")), QStringLiteral("*.pdf"), reply);
        m_form->onexportworksheet(m_form.get());
        return std::pair{answers.dialogsOpened(), answers.questions()};
    }();
    QVERIFY(spy.reports().isEmpty());
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.front().contains(fileName), qPrintable(questions.front()));
    // Told no, the dialog opens again, and is cancelled.
    QCOMPARE(dialogs, replaced ? 1 : 2);
    QFile written(fileName);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray contents = written.readAll();
    QCOMPARE(contents.startsWith("%PDF"), replaced);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("lesson.pdf")});
}

TALVIN_GUI_TEST_MAIN(TestWorksheet)

#include "tst_worksheet.moc"
