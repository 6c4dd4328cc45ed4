// SPDX-License-Identifier: GPL-3.0-or-later
// The page follows its window on a 1920 x 1080 screen: resized by the user,
// maximised or zoomed, the whole page is fitted into the window, centred,
// and a zoom never makes the window larger than the screen.
#include "app/tests/buildform.h"

#include "app/windowzoom.h"

#include "tests/support/guitestmain.h"

#include "widgets/tpagecontrol.h"
#include "widgets/zoom.h"

#include <QMenuBar>
#include <QScreen>

namespace {
const QSize content(776, 470);
}

class TestWindowFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup() { m_form.reset(); }

    void resizedWindowFitsThePage_data();
    void resizedWindowFitsThePage();
    void zoomStopsAtTheScreen();
    void maximisedWindowFitsAndZoomsTheFit();

private:
    // Why the page is not fitted into the window and centred; empty when it is.
    QString misfit() const;
    std::unique_ptr<TForm1> m_form;
};

void TestWindowFit::init()
{
    m_form = buildForm();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

QString TestWindowFit::misfit() const
{
    const QSize window = m_form->size();
    const int menu = m_form->MainMenu1->height();
    const QRect page = m_form->PageControl1->geometry();
    const QRect below(0, menu, window.width(), window.height() - menu);
    const qreal factor = m_form->Zoom->factor();
    const auto shown = [](const QRect &rect) {
        return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    };
    if (!below.contains(page))
        return QStringLiteral("page %1 outside %2").arg(shown(page), shown(below));
    if (page.size() != QSize(widgets::zoom::scaled(content.width(), factor),
                             widgets::zoom::scaled(content.height(), factor)))
        return QStringLiteral("page %1 not the design at %2").arg(shown(page)).arg(factor);
    if (std::abs(page.left() - (window.width() - page.right() - 1)) > 1
        || std::abs(page.top() - menu - (window.height() - page.bottom() - 1)) > 1)
        return QStringLiteral("page %1 not centred in %2").arg(shown(page), shown(below));
    if (page.width() < below.width() - 2 && page.height() < below.height() - 2)
        return QStringLiteral("page %1 smaller than its fit in %2").arg(shown(page), shown(below));
    // Everything each page shows lies inside the window: the drawing, its
    // labels, the parameter box, the order strip, the chart.
    for (const QWidget *sheet : {m_form->TabSheet1, m_form->TabSheet2, m_form->TabSheet3}) {
        const QRect sheetOnWindow(sheet->mapTo(m_form.get(), QPoint(0, 0)), sheet->size());
        for (const QWidget *control : sheet->findChildren<QWidget *>()) {
            // The window's own controls, not the parts a control lays out
            // inside itself when shown.
            if (!control->isVisibleTo(sheet) || control->objectName().isEmpty())
                continue;
            const QRect onWindow(sheetOnWindow.topLeft() + control->mapTo(sheet, QPoint(0, 0)), control->size());
            if (!below.contains(onWindow))
                return QStringLiteral("%1 at %2 outside %3").arg(control->objectName(), shown(onWindow), shown(below));
        }
    }
    return {};
}

void TestWindowFit::resizedWindowFitsThePage_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("zoom");
    for (const QSize window : {QSize(776, 488), QSize(1024, 600), QSize(1400, 900), QSize(1920, 1080)})
        for (const int zoom : {100, 150, 250})
            QTest::addRow("%d x %d at %d %%", window.width(), window.height(), zoom) << window << zoom;
}

// The user's size is kept whatever the zoom was; a zoom step then sizes the
// window to that step, within the screen, and Ctrl+0 to its 100 % size.
void TestWindowFit::resizedWindowFitsThePage()
{
    QFETCH(QSize, window);
    QFETCH(int, zoom);
    const QSize available = m_form->screen()->availableGeometry().size();
    m_form->Zoom->setPercent(zoom);
    QVERIFY(QRect(QPoint(0, 0), available).contains(QRect(QPoint(0, 0), m_form->frameGeometry().size())));
    m_form->resize(window);
    QCOMPARE(m_form->size(), window);
    QCOMPARE(m_form->Zoom->percent(), zoom);
    QString wrong = misfit();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const qreal fit = std::min(qreal(window.width()) / content.width(),
                               qreal(window.height() - m_form->MainMenu1->height()) / content.height());
    QVERIFY(std::abs(m_form->Zoom->factor() - fit) < 0.01);
    m_form->Zoom->zoomIn();
    QVERIFY(m_form->frameGeometry().width() <= available.width()
            && m_form->frameGeometry().height() <= available.height());
    wrong = misfit();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    m_form->Zoom->actualSize();
    QCOMPARE(m_form->PageControl1->geometry(), QRect(QPoint(0, m_form->MainMenu1->height()), content));
    QCOMPARE(m_form->size(), content + QSize(0, m_form->MainMenu1->height()));
}

// 250 % would be 1940 x 1212: the window stops at the screen's size, the page
// fitted inside it, and so at the steps above; Ctrl+0 gives back the 100 %
// window, pixel for pixel.
void TestWindowFit::zoomStopsAtTheScreen()
{
    const QImage actual = m_form->grab().toImage();
    const QSize actualSize = m_form->size();
    const QRect available = m_form->screen()->availableGeometry();
    m_form->Zoom->setPercent(200);
    QCOMPARE(m_form->Zoom->factor(), 2.0);
    m_form->Zoom->zoomIn();
    QCOMPARE(m_form->Zoom->percent(), 250);
    QVERIFY(available.contains(m_form->frameGeometry()));
    QVERIFY(m_form->frameGeometry().width() == available.width()
            || m_form->frameGeometry().height() == available.height());
    QVERIFY(m_form->Zoom->factor() < 2.5);
    const QString wrong = misfit();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const QRect capped = m_form->geometry();
    const qreal fit = m_form->Zoom->factor();
    m_form->Zoom->zoomIn();
    QCOMPARE(m_form->Zoom->percent(), 300);
    QCOMPARE(m_form->geometry(), capped);
    QCOMPARE(m_form->Zoom->factor(), fit);
    m_form->Zoom->actualSize();
    QCOMPARE(m_form->size(), actualSize);
    QCOMPARE(m_form->Zoom->factor(), 1.0);
    QCOMPARE(m_form->grab().toImage(), actual);
}

// Maximised, the window is the window system's: the page fits it, the zoom
// keys zoom out of that fit and back, and the window's own zoom stays.
void TestWindowFit::maximisedWindowFitsAndZoomsTheFit()
{
    m_form->showMaximized();
    QTRY_VERIFY(m_form->isMaximized() && m_form->width() > 1800);
    QString wrong = misfit();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const qreal fit = m_form->Zoom->factor();
    QVERIFY(fit > 2);
    m_form->Zoom->zoomOut();
    QCOMPARE(m_form->Zoom->factor(), fit * 0.9);
    m_form->Zoom->zoomIn();
    m_form->Zoom->zoomIn();
    QCOMPARE(m_form->Zoom->factor(), fit);
    QCOMPARE(m_form->Zoom->percent(), 100);
    m_form->showNormal();
    QTRY_COMPARE(m_form->Zoom->factor(), 1.0);
}

TALVIN_GUI_TEST_MAIN(TestWindowFit)

#include "tst_windowfit.moc"
