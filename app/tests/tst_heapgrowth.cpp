// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildform.h"

#include "app/largeblocks.h"
#include "app/windowzoom.h"

#include "tests/support/guitestmain.h"

#include "widgets/tpagecontrol.h"

#include <QFile>
#include <QTabBar>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The process's resident memory, in bytes.
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

constexpr qint64 mebibyte = 1024 * 1024;

}

// A session that goes through every zoom, drawing each page and copying its
// picture, allocates pictures of many sizes, up to a 400 % window's. Memory
// must come back to where it was each time the window is back at 100 %,
// not stay in the heap as free holes.
class TestHeapGrowth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zoomWalksGiveTheirPicturesBack_data();
    void zoomWalksGiveTheirPicturesBack();
};

void TestHeapGrowth::zoomWalksGiveTheirPicturesBack_data()
{
    QTest::addColumn<bool>("copying");
    QTest::newRow("drawn at each zoom") << false;
    QTest::newRow("drawn and copied at each zoom") << true;
}

void TestHeapGrowth::zoomWalksGiveTheirPicturesBack()
{
#if defined(__GLIBC__)
    QFETCH(bool, copying);
    returnLargeBlocksWhenFreed();
    const std::unique_ptr<TForm1> form = buildForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTabBar &tabs = *form->PageControl1->tabBar();
    const auto walk = [&]() {
        for (int percent : WindowZoom::steps()) {
            form->Zoom->setPercent(percent);
            for (int page = 0; page < tabs.count(); ++page) {
                tabs.setCurrentIndex(page);
                form->grab();
                if (copying)
                    form->oncopypicture(nullptr);
                QCoreApplication::processEvents();
            }
        }
        form->Zoom->setPercent(100);
        tabs.setCurrentIndex(0);
        form->grab();
        QCoreApplication::processEvents();
    };
    // The first walk fills Qt's bounded caches (fonts, the style's pixmaps).
    walk();
    const qint64 before = residentBytes();
    for (int round = 0; round < 3; ++round)
        walk();
    const qint64 growth = residentBytes() - before;
    const size_t heldFree = mallinfo2().fordblks;
    QVERIFY2(growth < 4 * mebibyte, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth / 1024)));
    QVERIFY2(heldFree < 8 * mebibyte,
             qPrintable(QStringLiteral("the heap holds %1 KiB free").arg(qint64(heldFree) / 1024)));
#else
    QSKIP("the heap's figures are read from the GNU C library");
#endif
}

TALVIN_GUI_TEST_MAIN(TestHeapGrowth)
#include "tst_heapgrowth.moc"
