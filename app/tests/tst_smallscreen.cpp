// SPDX-License-Identifier: GPL-3.0-or-later
// On a netbook's 1024 x 600 screen: the zoomed main window, the manual and
// the print preview open within the screen's available area, the preview
// showing the whole page.
#include "app/tests/buildform.h"

#include "app/windowzoom.h"

#include "tests/support/guitestmain.h"

#include "widgets/tpagecontrol.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTextBrowser>
#include <QTimer>

// Builds the real form afresh for each test and compares window frames, borders included, with the
// screen's available area. The tests share m_form, which init() shows and cleanup() destroys, so a
// zoom or move in one cannot reach the next. The manual and the preview are opened by triggering
// the form's own actions, found by object name.
class TestSmallScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_form.reset(); }

    void zoomedWindowStaysOnTheScreen_data();
    void zoomedWindowStaysOnTheScreen();
    void manualOpensWithinTheScreen();
    void previewShowsTheWholePageWithinTheScreen();

private:
    QRect available() const { return m_form->screen()->availableGeometry(); }
    QAction *action(const char *name) const { return m_form->findChild<QAction *>(QLatin1String(name)); }
    std::unique_ptr<TForm1> m_form;
};

void TestSmallScreen::init()
{
    m_form = buildForm();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // A precondition for the figures below: on another screen size init() fails here and the test
    // function is not run.
    QCOMPARE(available().size(), QSize(1024, 600));
}

void TestSmallScreen::zoomedWindowStaysOnTheScreen_data()
{
    QTest::addColumn<int>("zoom");
    for (const int zoom : {100, 125, 150, 250, 400})
        QTest::addRow("%d %%", zoom) << zoom;
}

// The window placed as the program places it at start, then zoomed.
void TestSmallScreen::zoomedWindowStaysOnTheScreen()
{
    QFETCH(int, zoom);
    // From x = 195 a 776 wide page ends at 971, but at 125 % it is 970 wide and would end at 1165,
    // past 1024. The zoom must therefore move the window as well as size it.
    m_form->move(195, 113);
    m_form->Zoom->setPercent(zoom);
    const QRect frame = m_form->frameGeometry();
    QVERIFY2(available().contains(frame),
             qPrintable(QStringLiteral("%1,%2 %3 x %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QVERIFY(m_form->PageControl1->geometry().bottom() < m_form->height());
}

void TestSmallScreen::manualOpensWithinTheScreen()
{
    action("manualAction")->trigger();
    auto *manual = m_form->findChild<QTextBrowser *>(QStringLiteral("manualWindow"));
    QVERIFY(manual && manual->isVisible());
    QVERIFY(available().contains(manual->frameGeometry()));
    QCOMPARE(manual->width(), 640);
    QVERIFY(manual->height() >= 500);
    manual->close();
}

void TestSmallScreen::previewShowsTheWholePageWithinTheScreen()
{
    QRect frame;
    QSizeF page;
    QSize view;
    // Queued before the trigger because the modal preview holds trigger() until it closes: the
    // timer fires inside the dialog's own event loop, measures, and rejects it last. With no
    // preview, frame stays null, which contains() refuses, so the test fails.
    QTimer::singleShot(0, this, [&]() {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        frame = preview->frameGeometry();
        auto *pages = preview->findChild<QPrintPreviewWidget *>();
        const QRectF paper = preview->printer()->pageLayout().fullRect(QPageLayout::Inch);
        // Inches to pixels on screen: a side of 8 inches at 96 dpi and a zoom factor of 0.5 is 384
        // pixels.
        page = paper.size() * pages->logicalDpiX() * pages->zoomFactor();
        view = pages->size();
        preview->reject();
    });
    action("printPreviewAction")->trigger();
    QVERIFY2(available().contains(frame),
             qPrintable(QStringLiteral("%1,%2 %3 x %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QVERIFY2(page.width() <= view.width() && page.height() <= view.height(),
             qPrintable(QStringLiteral("page %1 x %2 in %3 x %4").arg(page.width()).arg(page.height()).arg(view.width()).arg(view.height())));
    // A tiny page would pass the check above, so one side must fill over 0.7 of the view.
    QVERIFY(page.height() > 0.7 * view.height() || page.width() > 0.7 * view.width());
    // Large enough to be read: the screen's height, less the frame and the
    // preview's tool bar.
    QVERIFY2(frame.height() >= 550 && page.height() >= 400, qPrintable(QString::number(page.height())));
}

TALVIN_GUI_TEST_MAIN(TestSmallScreen)

#include "tst_smallscreen.moc"
