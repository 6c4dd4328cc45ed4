// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"

#include "widgets/deferredicon.h"
#include "widgets/iconafterfirstframe.h"

#include <QPixmap>
#include <QWidget>
#include <QWindow>

using namespace widgets;

namespace {

QIcon filled(Qt::GlobalColor colour)
{
    QPixmap picture(16, 16);
    picture.fill(colour);
    return QIcon(picture);
}

QImage picture(const QIcon &icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

}

// The program's window icon: decoded when first drawn, and sent to the
// window system after the window's first frame.
class TestWindowIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void knownSizesAreToldWithoutMakingTheIcon();
    void iconFollowsTheFirstFrame();
    void windowNeverPaintedHasItsIconAfterASecond();
};

void TestWindowIcon::knownSizesAreToldWithoutMakingTheIcon()
{
    int made = 0;
    const QIcon icon = deferredIcon(
        [&made]() {
            ++made;
            return filled(Qt::red);
        },
        {QSize(16, 16)});
    QWidget window;
    window.setWindowIcon(icon);
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
    QCOMPARE(made, 0);

    QCOMPARE(picture(window.windowIcon()), picture(filled(Qt::red)));
    QCOMPARE(made, 1);
    // Other modes have no pictures of their own: the made icon says so.
    QVERIFY(window.windowIcon().availableSizes(QIcon::Disabled).isEmpty());
}

// The window is made with no icon, so none is sent before it maps; once
// painted, it and the application have theirs.
void TestWindowIcon::iconFollowsTheFirstFrame()
{
    QVERIFY(QApplication::windowIcon().isNull());
    QWidget window;
    window.resize(100, 100);
    window.setWindowIcon(filled(Qt::red));
    showBeforeIcon(window, filled(Qt::blue));
    QVERIFY(window.windowHandle());
    QVERIFY(window.windowHandle()->icon().isNull());

    // Exposed, the window is painted; the icon follows as soon as the
    // event loop runs again, not a second later.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QVERIFY(!window.windowHandle()->icon().isNull());
    QCOMPARE(picture(window.windowHandle()->icon()), picture(filled(Qt::red)));
    QCOMPARE(picture(window.windowIcon()), picture(filled(Qt::red)));
    QCOMPARE(picture(QApplication::windowIcon()), picture(filled(Qt::blue)));
    QApplication::setWindowIcon(QIcon());
}

// As a window shown minimised is not painted.
void TestWindowIcon::windowNeverPaintedHasItsIconAfterASecond()
{
    QWidget window;
    window.resize(100, 100);
    window.setUpdatesEnabled(false);
    window.setWindowIcon(filled(Qt::red));
    showBeforeIcon(window, filled(Qt::blue));
    QTest::qWait(500);
    QVERIFY(window.windowIcon().isNull());
    QTRY_COMPARE_WITH_TIMEOUT(picture(window.windowIcon()), picture(filled(Qt::red)), 2000);
    QCOMPARE(picture(QApplication::windowIcon()), picture(filled(Qt::blue)));
    QApplication::setWindowIcon(QIcon());
}

TALVIN_GUI_TEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"
