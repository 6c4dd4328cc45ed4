// SPDX-License-Identifier: GPL-3.0-or-later
// The real program at a display scale of 2 (QT_SCALE_FACTOR=2, which the
// program inherits from this test), as on a HiDPI laptop: the drawing and the
// logo are painted at the screen's resolution, not doubled from 1x.

#include "formmap.h"
#include "imagecompare.h"
#include "screenprobe.h"
#include "xsession.h"

#include <QMenuBar>

#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"

#include "optics/calcstate.h"
#include "widgets/tbitmap.h"
#include "widgets/tcanvas.h"
#include "widgets/tedit.h"
#include "widgets/tgroupbox.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"

#include <QDir>
#include <QLineEdit>

using e2e::XSession;

namespace {

constexpr int scale = 2;
// The window, 776 x 470 at 195, 113, takes twice that on the screen.
constexpr QSize screenSize(2048, 1536);
constexpr int screenSettledMs = 10000;

QString shotPath(const char *name)
{
    return QStringLiteral(TALVIN_E2E_SHOTS "/scaled-%1.png").arg(QLatin1String(name));
}

}

class TestRealWindowScaled : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void windowTakesTwiceItsSize();
    void typedAngleDrawsAtTheScreensResolution();
    void logoShowsItsSharperArtwork();

private:
    // Where a control lies on the screen, in device pixels.
    QRect onScreen(const QWidget &control) const;

    std::unique_ptr<FormMap> m_oracle;
    std::unique_ptr<XSession> m_session;
    QRect m_windowRect;
    QImage m_shot;
};

void TestRealWindowScaled::initTestCase()
{
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    const XSession::Tools tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)};
    QVERIFY(QDir().mkpath(QStringLiteral(TALVIN_E2E_SHOTS)));

    m_oracle = std::make_unique<FormMap>();
    QVERIFY2(m_oracle->reports().reports().isEmpty(),
             qPrintable(m_oracle->reports().texts().join(QLatin1Char('\n'))));
    QCOMPARE(m_oracle->form().devicePixelRatioF(), qreal(scale));

    m_session = std::make_unique<XSession>(tools, QStringLiteral(TALVIN_E2E_SHOTS), screenSize);
    const std::optional<XSession::Window> window =
        m_session->startShowing(QStringLiteral(TALVIN_PROGRAM), QStringLiteral("^Talvin$"));
    QVERIFY2(window, qPrintable(m_session->lastError()));
    m_windowRect = window->geometry;
    QVERIFY2(m_session->focusWindow(window->id), qPrintable(m_session->lastError()));
}

void TestRealWindowScaled::cleanupTestCase()
{
    m_session.reset();
}

QRect TestRealWindowScaled::onScreen(const QWidget &control) const
{
    const QRect logical = m_oracle->onScreen(control);
    return QRect(m_windowRect.topLeft() + scale * logical.topLeft(), scale * logical.size());
}

void TestRealWindowScaled::windowTakesTwiceItsSize()
{
    const int menu = m_oracle->form().MainMenu1->height();
    QCOMPARE(m_windowRect, QRect(scale * QPoint(195, 113), scale * QSize(776, 470 + menu)));
}

// Typed as a user types; the oracle does the same, and the screen must show
// its drawing area pixel for pixel, slanted rays in blended blocks.
void TestRealWindowScaled::typedAngleDrawsAtTheScreensResolution()
{
    TForm1 &form = m_oracle->form();
    QVERIFY2(m_session->click(onScreen(*form.alphatxt).center()), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->movePointer(QPoint(0, 0)), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->pressKeys({QStringLiteral("End"), QStringLiteral("shift+Home")}),
             qPrintable(m_session->lastError()));
    QVERIFY2(m_session->typeText(QStringLiteral("30")), qPrintable(m_session->lastError()));
    form.alphatxt->setText(QStringLiteral("30"));
    QCOMPARE(form.etikincident->caption(), QStringLiteral("incident: 30 °"));

    widgets::TImage &pic = *form.pic;
    QImage expected = pic.grab().toImage().convertToFormat(QImage::Format_RGB32);
    expected.setDevicePixelRatio(1);
    QCOMPARE(expected.size(), QSize(1200, 800));
    const QRect area = onScreen(pic);
    // The labels and the grating bar lie over the drawing area.
    QList<QRect> over;
    const QObjectList &siblings = pic.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&pic) + 1; i < siblings.size(); ++i) {
        if (const auto *control = qobject_cast<const QWidget *>(siblings[i]); control && control->isVisible())
            over << onScreen(*control);
    }
    const auto against = [&](const QImage &shot) { return e2e::compare(shot, area, expected, 0, over); };
    m_shot = m_session->waitForScreen(
        shotPath("typed-angle"), [&](const QImage &shot) { return against(shot).matches(); }, screenSettledMs);
    QVERIFY2(!m_shot.isNull(), qPrintable(m_session->lastError()));
    const e2e::Comparison comparison = against(m_shot);
    QVERIFY2(comparison.matches(), qPrintable(comparison.describe()));

    // Each ray pixel of the 1x bitmap clear of the controls above it: a
    // doubled bitmap would show it as one uniform block.
    const QImage shown = m_shot.copy(area);
    const QImage &bitmap = pic.existingCanvas()->bitmap();
    for (const QRgb ray : {qRgb(0, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0), qRgb(255, 0, 0)}) {
        QList<QPoint> pixels;
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                const QPoint device = area.topLeft() + scale * QPoint(x, y);
                const bool covered = std::any_of(over.begin(), over.end(), [&](const QRect &control) {
                    return control.adjusted(-scale, -scale, scale, scale).contains(device);
                });
                if (bitmap.pixel(x, y) == ray && !covered)
                    pixels << QPoint(x, y);
            }
        }
        const int uneven = checks::unevenBlocks(shown, pixels);
        QVERIFY2(pixels.size() > 100 && uneven > pixels.size() / 2,
                 qPrintable(QStringLiteral("%1: %2 of %3 ray pixels uneven").arg(QColor(ray).name()).arg(uneven).arg(pixels.size())));
    }
}

// The group box shows through the artwork's white key; elsewhere the 2x
// artwork lands pixel for pixel.
void TestRealWindowScaled::logoShowsItsSharperArtwork()
{
    const QImage sharper =
        widgets::TBitmap::fromResource(QStringLiteral("mirlak")).sharper().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(sharper.size(), QSize(92, 90));
    const QRect area = onScreen(*m_oracle->form().Image1);
    QCOMPARE(area.size(), QSize(100, 100));
    const QRgb groupBox = m_shot.pixel(area.bottomLeft() + QPoint(1, -1));
    QVERIFY(groupBox != qRgb(255, 255, 255));

    QList<QPoint> wrong;
    for (int y = 0; y < sharper.height(); ++y) {
        for (int x = 0; x < sharper.width(); ++x) {
            const QRgb drawn = sharper.pixel(x, y);
            const QPoint at = area.topLeft() + QPoint(x, y);
            if (m_shot.pixel(at) != (drawn == qRgb(255, 255, 255) ? groupBox : drawn))
                wrong << at;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 pixels differ: ").arg(wrong.size())
                                         + e2e::describe(m_shot, wrong)));
    const int uneven = checks::unevenBlocks(m_shot.copy(area), QRect(0, 0, 46, 45));
    QVERIFY2(uneven > 100, qPrintable(QString::number(uneven)));
}

TALVIN_GUI_TEST_MAIN(TestRealWindowScaled)

#include "tst_realwindowscaled.moc"
