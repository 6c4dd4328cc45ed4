// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the last run left it: its place, size, zoom and page come
// back, fitted onto the screen the test runs on (a desktop's, and a
// netbook's in a second run), and only what the user changed is written.
#include "app/tests/buildform.h"

#include "app/windowmemory.h"
#include "app/windowzoom.h"

#include "tests/support/guitestmain.h"

#include "widgets/tpagecontrol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Gives the one file through which the tests and WindowMemory meet. A test either writes it before
// start() and checks the window that appears, or changes the window, calls remember() and reads
// the file back. It is removed before and after each test, so no run sees another's settings.
QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Talvin/Talvin.conf");
}

// Writes the bytes as given, not through QSettings, so a test can hold comments and values the
// program would not write. False if the folder, the opening or a full write fails.
bool writeSettings(const QByteArray &bytes)
{
    QFile file(settingsFile());
    return QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
}

// pos() is the frame's corner while size() leaves the frame out, the same mix as the remembered
// place.
QRect placeOf(const QWidget &window)
{
    return {window.pos(), window.size()};
}

// Where a window is expected, when it is: its size, the available area's
// less the frame where invalid, and its frame's corner, farEdge putting the
// frame against the available area's right or bottom edge.
struct Expected
{
    // When false, the row checks just the zoom, the page and that the frame is on the screen.
    bool placed = false;
    QSize size;
    QPoint corner;
};
// Free to serve as a marker because the rows expect no real corner below 0.
constexpr int farEdge = -1;

bool onSmallScreen()
{
    return QGuiApplication::primaryScreen()->availableGeometry().height() < 700;
}

}

Q_DECLARE_METATYPE(Expected)

class TestWindowMemory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QFile::remove(settingsFile()); }
    void cleanup();

    void lastRunComesBack_data();
    void lastRunComesBack();
    void whatTheUserChangedIsRemembered();
    void runChangingNothingWritesNothing_data();
    void runChangingNothingWritesNothing();

private:
    // Starts as the program does, the window shown and active.
    void start();

    // Declared before the memory, which is built on this form, so that the memory is destroyed
    // first.
    std::unique_ptr<TForm1> m_form;
    std::unique_ptr<WindowMemory> m_memory;
};

// The memory goes before the form it was given by reference; the file goes last, so nothing
// written meanwhile outlives the test.
void TestWindowMemory::cleanup()
{
    m_memory.reset();
    m_form.reset();
    QFile::remove(settingsFile());
}

void TestWindowMemory::start()
{
    // A test may call start() twice: the old memory must be gone before the assignment below
    // destroys its form.
    m_memory.reset();
    m_form = buildForm();
    m_memory = std::make_unique<WindowMemory>(*m_form, *m_form->Zoom, *m_form->PageControl1);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TestWindowMemory::lastRunComesBack_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<Expected>("onDesktop");
    QTest::addColumn<Expected>("onNetbook");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("page");

    QTest::newRow("within both screens")
        << QByteArray("[window]\nplace=@Rect(60 20 900 560)\npage=1\n") << Expected{true, {900, 560}, {60, 20}}
        << Expected{true, {900, 560}, {60, 20}} << 100 << 1;
    // On 1024 x 600, a 900 x 560 window at 700,300 would reach 1600,860, so its frame is expected
    // against the right and bottom edges at its full size.
    QTest::newRow("off the netbook's corner, zoomed")
        << QByteArray("[window]\nplace=@Rect(700 300 900 560)\nzoom=110\npage=2\n")
        << Expected{true, {900, 560}, {700, 300}} << Expected{true, {900, 560}, {farEdge, farEdge}} << 110 << 2;
    // Its frame takes the whole netbook's screen.
    QTest::newRow("larger than the netbook")
        << QByteArray("[window]\nplace=@Rect(100 100 1500 900)\n") << Expected{true, {1500, 900}, {100, 100}}
        << Expected{true, {}, {0, 0}} << 100 << 0;
    // Each axis is brought back by itself: x = -3000 to the left edge, y = 5000 to the bottom one.
    // Without zoom and page keys, 100 % and the first page are expected.
    QTest::newRow("off every screen")
        << QByteArray("[window]\nplace=@Rect(-3000 5000 800 500)\n") << Expected{true, {800, 500}, {0, farEdge}}
        << Expected{true, {800, 500}, {0, farEdge}} << 100 << 0;
    // With no place remembered, the position is left unchecked; the page falls back to the first.
    QTest::newRow("a page that does not exist")
        << QByteArray("[window]\npage=7\n") << Expected{} << Expected{} << 100 << 0;
}

void TestWindowMemory::lastRunComesBack()
{
    QFETCH(QByteArray, settings);
    QFETCH(Expected, onDesktop);
    QFETCH(Expected, onNetbook);
    QFETCH(int, zoom);
    QFETCH(int, page);
    QVERIFY(writeSettings(settings));
    start();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = m_form->frameGeometry();
    QVERIFY(available.contains(frame));
    const Expected expected = onSmallScreen() ? onNetbook : onDesktop;
    // What the frame adds around the window. With a title bar of 20 and no side borders, a window
    // filling 1024 x 600 is itself 1024 x 580.
    const QSize margins = frame.size() - m_form->size();
    const QSize size = expected.size.isValid() ? expected.size : available.size() - margins;
    if (expected.placed) {
        QCOMPARE(m_form->size(), size);
        // The far end is right() + 1 because QRect's right() is the last pixel inside: for 1024
        // pixels from 0, a frame 900 wide has its corner at 1024 - 900 = 124.
        const auto along = [](int given, int farEnd, int length) { return given == farEdge ? farEnd - length : given; };
        const QPoint corner(along(expected.corner.x(), available.right() + 1, frame.width()),
                            along(expected.corner.y(), available.bottom() + 1, frame.height()));
        QCOMPARE(frame.topLeft(), corner);
    }
    QCOMPARE(m_form->Zoom->percent(), zoom);
    QCOMPARE(m_form->PageControl1->indexOf(m_form->PageControl1->activePage()), page);
}

void TestWindowMemory::whatTheUserChangedIsRemembered()
{
    start();
    m_form->move(30, 40);
    m_form->resize(820, 520);
    m_form->PageControl1->setActivePage(m_form->TabSheet3);
    // Called directly, so the file can be read while the form is still open.
    m_memory->remember();
    QSettings written(settingsFile(), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("window/place")).toRect(), QRect(30, 40, 820, 520));
    QCOMPARE(written.value(QStringLiteral("window/page")).toInt(), 2);

    // A new form and a new memory: what comes back now can come just from the file.
    start();
    QCOMPARE(placeOf(*m_form), QRect(30, 40, 820, 520));
    QCOMPARE(m_form->PageControl1->activePage(), m_form->TabSheet3);
}

void TestWindowMemory::runChangingNothingWritesNothing_data()
{
    QTest::addColumn<QByteArray>("settings");
    // Empty bytes mean that no file is written beforehand, and none may exist afterwards.
    QTest::newRow("nothing remembered") << QByteArray();
    // Moved onto the netbook's screen, not by the user.
    QTest::newRow("off the netbook's corner") << QByteArray("; salle 12\n[window]\nplace=@Rect(700 300 900 560)\n");
}

void TestWindowMemory::runChangingNothingWritesNothing()
{
    QFETCH(QByteArray, settings);
    if (!settings.isEmpty())
        QVERIFY(writeSettings(settings));
    start();
    m_memory->remember();
    QFile file(settingsFile());
    if (settings.isEmpty()) {
        QVERIFY(!file.exists());
    } else {
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: QSettings drops comments when it rewrites a file, so the ";
        // salle 12" line would reveal a write even if every value stayed the same.
        QCOMPARE(file.readAll(), settings);
    }
}

TALVIN_GUI_TEST_MAIN(TestWindowMemory)
#include "tst_windowmemory.moc"
