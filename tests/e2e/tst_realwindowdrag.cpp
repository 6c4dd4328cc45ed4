// SPDX-License-Identifier: GPL-3.0-or-later
// The angle of incidence worked by hand in the real program: the sweep
// started by its button and stopped by a key, the incident ray dragged with
// the mouse, the wheel over the drawing. Each time the screen must show what
// a second, offscreen window, the oracle, paints with that angle typed.

#include "formmap.h"
#include "imagecompare.h"
#include "xsession.h"

#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"

#include "widgets/tbutton.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tpagecontrol.h"

#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <numbers>

using e2e::XSession;

namespace {

const QColor cyan(0, 255, 255);
constexpr int screenSettledMs = 10000;
constexpr int stepSettledMs = 4000;

}

class TestRealWindowDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_session.reset(); }

    void sweepShowsTenAfterASecondAndStopsOnAKey();
    void draggingTheIncidentRaySetsForty();
    void wheelStepsByOne();

private:
    static QString shotPath(const QString &name)
    {
        return QStringLiteral(TALVIN_E2E_SHOTS "/drag-%1.png").arg(name);
    }
    TForm1 &oracle() const { return m_oracle->form(); }
    // The screen point of the reflection drawing's point at zoom 1.
    QPoint onScreen(QPointF inDrawing) const;
    // On the incident ray at that angle, `radius` from the meeting point.
    QPoint alongRay(double degrees, double radius) const;
    // The oracle with the angle set as typing sets it, against the screen.
    QString screenShows(int alpha, const QString &step, int waitMs = stepSettledMs);

    std::unique_ptr<XSession> m_session;
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<FormMap> m_oracle;
    QString m_windowId;
    int m_alpha = 0;
};

void TestRealWindowDrag::initTestCase()
{
    const XSession::Tools tools{QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL),
                                QStringLiteral(TALVIN_IMPORT)};
    QVERIFY2(XSession::found(tools.xvfb) && XSession::found(tools.xdotool) && XSession::found(tools.import),
             "Xvfb, xdotool or ImageMagick's import was missing when the build was configured");
    QVERIFY(QDir().mkpath(QStringLiteral(TALVIN_E2E_SHOTS)));

    // The sweep's speed, as a run before this one chose it.
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(m_config->filePath(QStringLiteral("Talvin"))));
    QFile settings(m_config->filePath(QStringLiteral("Talvin/Talvin.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[animation]\nspeed=10\n");
    settings.close();

    m_oracle = std::make_unique<FormMap>();
    QVERIFY2(m_oracle->reports().reports().isEmpty(), qPrintable(m_oracle->reports().texts().join(u'\n')));
    m_session = std::make_unique<XSession>(tools, QStringLiteral(TALVIN_E2E_SHOTS));
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config->path());
    const std::optional<XSession::Window> window =
        m_session->startShowing(QStringLiteral(TALVIN_PROGRAM), QStringLiteral("^Talvin$"), environment);
    QVERIFY2(window, qPrintable(m_session->lastError()));
    m_windowId = window->id;
    m_oracle->setWindowOrigin(window->geometry.topLeft());
    const QImage shown = m_session->waitForScreen(
        shotPath(QStringLiteral("start")),
        [this](const QImage &shot) { return checks::countNear(shot, m_oracle->onScreen(*oracle().lambb), cyan) > 0; },
        screenSettledMs);
    QVERIFY2(!shown.isNull(), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->focusWindow(m_windowId), qPrintable(m_session->lastError()));
    oracle().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&oracle()));
}

QPoint TestRealWindowDrag::onScreen(QPointF inDrawing) const
{
    return m_oracle->onScreen(*oracle().pic).topLeft() + inDrawing.toPoint();
}

QPoint TestRealWindowDrag::alongRay(double degrees, double radius) const
{
    const double radians = degrees * std::numbers::pi / 180;
    return onScreen(QPointF(300 + radius * std::sin(radians), 400 - radius * std::cos(radians)));
}

QString TestRealWindowDrag::screenShows(int alpha, const QString &step, int waitMs)
{
    TForm1 &form = oracle();
    form.alphatxt->assignText(QString::number(alpha));
    QCoreApplication::processEvents();
    const QImage expected = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area = m_oracle->onScreen(form);
    const auto against = [&](const QImage &shot) { return e2e::compare(shot, area, expected); };
    const QImage shot = m_session->waitForScreen(
        shotPath(step), [&](const QImage &taken) { return against(taken).matches(); }, waitMs);
    if (shot.isNull())
        return m_session->lastError();
    const e2e::Comparison comparison = against(shot);
    if (comparison.matches())
        return {};
    expected.save(shotPath(step + QStringLiteral("-expected")));
    return QStringLiteral("%1 at α = %2: %3").arg(step).arg(alpha).arg(comparison.describe());
}

// The button takes the focus as it is clicked, in the oracle too; Escape
// there, nobody's key in a window not full screen, stops the sweep.
void TestRealWindowDrag::sweepShowsTenAfterASecondAndStopsOnAKey()
{
    const widgets::TButton *button = oracle().reflectionTab().animate;
    QVERIFY2(m_session->click(m_oracle->onScreen(*button).center()), qPrintable(m_session->lastError()));
    QThread::msleep(1000);
    QVERIFY2(m_session->pressKeys({QStringLiteral("Escape")}), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->movePointer(QPoint(0, 0)), qPrintable(m_session->lastError()));
    const_cast<widgets::TButton *>(button)->setFocus(Qt::MouseFocusReason);

    // Where it stopped, among the angles about a second gives; then that the
    // screen stays there.
    QStringList mismatches;
    for (int alpha : {10, 11, 9, 12, 13}) {
        const QString mismatch = screenShows(alpha, QStringLiteral("sweep-%1").arg(alpha), 1500);
        if (mismatch.isEmpty()) {
            m_alpha = alpha;
            break;
        }
        mismatches << mismatch;
    }
    QVERIFY2(m_alpha != 0, qPrintable(mismatches.join(u'\n')));
    qInfo("the sweep stopped at %d after a second", m_alpha);
    QThread::msleep(500);
    const QString still = screenShows(m_alpha, QStringLiteral("sweep-stopped"));
    QVERIFY2(still.isEmpty(), qPrintable(still));
}

// From the ray's middle to where the pointer stands at 40 degrees.
void TestRealWindowDrag::draggingTheIncidentRaySetsForty()
{
    QList<QPoint> path{alongRay(m_alpha, 200)};
    for (int i = 1; i <= 6; ++i)
        path << alongRay(m_alpha + (40 - m_alpha) * i / 6.0, 300);
    QVERIFY2(m_session->drag(path), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->movePointer(QPoint(0, 0)), qPrintable(m_session->lastError()));
    const QString mismatch = screenShows(40, QStringLiteral("dragged-to-40"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestRealWindowDrag::wheelStepsByOne()
{
    const QPoint empty = onScreen(QPointF(100, 100));
    QVERIFY2(m_session->turnWheel(empty, 1), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->movePointer(QPoint(0, 0)), qPrintable(m_session->lastError()));
    QString mismatch = screenShows(41, QStringLiteral("wheel-up"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QVERIFY2(m_session->turnWheel(empty, -3), qPrintable(m_session->lastError()));
    QVERIFY2(m_session->movePointer(QPoint(0, 0)), qPrintable(m_session->lastError()));
    mismatch = screenShows(38, QStringLiteral("wheel-down"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

TALVIN_GUI_TEST_MAIN(TestRealWindowDrag)
#include "tst_realwindowdrag.moc"
