// SPDX-License-Identifier: GPL-3.0-or-later
// The program started with its standard streams closed, as a launcher or a
// service may start it, and without XDG_RUNTIME_DIR, so that Qt has a
// warning to write at once: the window shows and is drawn, and the streams
// are /dev/null, so that the X connection never takes their numbers.

#include "xsession.h"

#include "tests/support/guitestmain.h"
#include "tests/support/pixels.h"

#include <QDir>
#include <QFile>

using e2e::XSession;

namespace {

constexpr int screenDrawnMs = 10000;

// The parameter fields' colour, which only a drawn window shows.
const QColor cyan(0, 255, 255);

QString logsFolder(const QString &name)
{
    return QStringLiteral(TALVIN_E2E_SHOTS "/closedstreams/") + name;
}

}

class TestClosedStreams : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowShowsWithStreamsClosed_data();
    void windowShowsWithStreamsClosed();
};

void TestClosedStreams::initTestCase()
{
    QVERIFY2(XSession::found(QStringLiteral(TALVIN_XVFB)) && XSession::found(QStringLiteral(TALVIN_XDOTOOL))
                 && XSession::found(QStringLiteral(TALVIN_IMPORT)),
             "Xvfb, xdotool or ImageMagick's import was missing when the build was configured: "
             "install xvfb, xdotool and imagemagick (scripts/prepare does) and configure again");
}

void TestClosedStreams::windowShowsWithStreamsClosed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QList<int>>("closed");
    QTest::newRow("output and error closed") << "output-error" << ">&- 2>&-" << QList<int>{1, 2};
    QTest::newRow("input, output and error closed") << "all" << "<&- >&- 2>&-" << QList<int>{0, 1, 2};
}

void TestClosedStreams::windowShowsWithStreamsClosed()
{
    QFETCH(QString, name);
    QFETCH(QString, closing);
    QFETCH(QList<int>, closed);
    const QString logs = logsFolder(name);
    QVERIFY(QDir().mkpath(logs));
    XSession session({QStringLiteral(TALVIN_XVFB), QStringLiteral(TALVIN_XDOTOOL), QStringLiteral(TALVIN_IMPORT)}, logs);
    QVERIFY2(session.start(XSession::serverStartMs), qPrintable(session.lastError()));
    // The shell closes the streams, then becomes the program.
    QVERIFY2(session.launch(QStringLiteral("/bin/sh"),
                            {QStringLiteral("-c"), QStringLiteral("unset XDG_RUNTIME_DIR; exec \"$0\" ") + closing,
                             QStringLiteral(TALVIN_PROGRAM)}),
             qPrintable(session.lastError()));

    const std::optional<QString> window = session.waitForWindow(QStringLiteral("^Talvin$"), XSession::windowShownMs);
    QVERIFY2(window, qPrintable(session.lastError()));
    const QImage shot = session.waitForScreen(
        logs + QStringLiteral("/window.png"), [](const QImage &screen) { return checks::countNear(screen, cyan) > 0; },
        screenDrawnMs);
    QVERIFY2(checks::countNear(shot, cyan) > 0, qPrintable(session.lastError()));

    const std::optional<qint64> program = session.windowProcess(*window);
    QVERIFY2(program, qPrintable(session.lastError()));
    for (const int stream : closed) {
        const QString link = QStringLiteral("/proc/%1/fd/%2").arg(*program).arg(stream);
        QCOMPARE(QFile::symLinkTarget(link), QStringLiteral("/dev/null"));
    }
}

TALVIN_GUI_TEST_MAIN(TestClosedStreams)
#include "tst_closedstreams.moc"
