// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildform.h"

#include "tests/support/guitestmain.h"
#include "tests/support/quiet.h"
#include "tests/support/reportspy.h"

#include "app/windowzoom.h"

#include "optics/calcstate.h"
#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tcolor.h"
#include "widgets/tedit.h"
#include "widgets/tgroupbox.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tupdown.h"
#include "widgets/zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProxyStyle>
#include <QMenuBar>
#include <QFile>
#include <QGroupBox>
#include <QStyleFactory>
#include <QtEndian>
#include <QFontInfo>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>

using namespace widgets;

// Builds a new main window for each test and holds it against fixed expectations: geometry, texts,
// colours, focus order, stacking and the bytes of the artwork. init() does not show the window;
// the tests that need focus or a live layout show it themselves, and the others read properties or
// render into an image. Where a colour or frame matters, two renderings are compared pixel by
// pixel. The slots run in the order declared, and the plug-in check has to stay first because a
// library once loaded stays in the process.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_form = buildForm();
        m_form->ensurePageMade(m_form->TabSheet2);
    }
    void cleanup() { m_form.reset(); }

    // First: it needs a process in which nothing has been painted yet.
    void windowIsBuiltAndPaintedWithoutImagePlugins();
    void groupBoxFrameIsFusions();
    void windowFrame();
    void controlPlacement_data();
    void controlPlacement();
    void fieldDefaults_data();
    void fieldDefaults();
    void captionsFitTheirBoxes();
    void everyInputIsNamedForScreenReaders();
    void groupBoxesStayBesideTheDrawing();
    void tabOrder();
    void createdState();
    void logoIsDrawnTransparently();
    void windowKeepsItsColoursUnderADarkPalette();
    void createErrorLeavesLaterStepsUndone();
    void drawingOrder_data();
    void drawingOrder();
    void resourceFormats();

private:
    // Searches the whole tree below the form by object name and, if given, by type. A wrong name
    // or type aborts the run instead of returning null, so callers use the result unchecked.
    template<typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = m_form->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    std::unique_ptr<TForm1> m_form;
};

// Qt loads every image plug-in the first time it guesses a picture's
// format; the window's own pictures, the icons the style lends the menu bar
// and the group boxes' frame are read without guessing, so none is loaded
// before the first paint or by it. The menu bar's icon is still the style's
// once drawn.
void TestMainWindow::windowIsBuiltAndPaintedWithoutImagePlugins()
{
    // On Linux this file lists every library mapped into the process, and Qt's picture plug-ins
    // lie in a directory called imageformats. If the list cannot be read the answer is "loaded",
    // so the test fails rather than passing without having looked.
    const auto pluginsLoaded = []() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("/imageformats/");
    };
    // init() has already built the form, so this check covers building; the one after grab()
    // covers painting, which grab() does without showing the window.
    QVERIFY(!pluginsLoaded());
    m_form->grab();
    QVERIFY(!pluginsLoaded());

    // QMenuBar gives this name to its own button for entries that do not fit.
    const auto *extension = m_form->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension);
    // The application's style has to be a proxy around another one. The expected icon comes from
    // that inner style, so whatever the proxy does in between must not change the look. Both icons
    // are rendered at 16 by 16 because QIcon objects cannot be compared themselves.
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    const QIcon expected = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(extension->icon().pixmap(QSize(16, 16)).toImage(), expected.pixmap(QSize(16, 16)).toImage());
}

// The parameter box, drawn as plain Fusion draws it.
void TestMainWindow::groupBoxFrameIsFusions()
{
    const auto *style = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), QStringLiteral("fusion"));
    // Draws a stand-alone box with the title, font, palette and size of GroupBox1, so that only
    // the style can differ. Null keeps the application's style.
    const auto drawn = [this](QStyle *with) {
        QGroupBox box(m_form->GroupBox1->title());
        box.setFont(m_form->GroupBox1->font());
        box.setPalette(m_form->GroupBox1->palette());
        box.setAutoFillBackground(true);
        if (with)
            box.setStyle(with);
        box.resize(m_form->GroupBox1->size());
        return box.grab().toImage();
    };
    // setStyle() does not take ownership, so the style is held here and outlives the box drawn
    // with it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage ours = drawn(nullptr);
    QCOMPARE(ours, drawn(fusion.get()));
    // The frame is there: its faint edge darkens the box's ground.
    const QColor ground = m_form->GroupBox1->palette().color(QPalette::Window);
    // The middle of the bottom row lies on the frame. Without this check two boxes that both lack
    // a frame would compare equal.
    QVERIFY(ours.pixelColor(ours.width() / 2, ours.height() - 1) != ground);
}

void TestMainWindow::windowFrame()
{
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Talvin"));
    // The application's title differs from the window's by its last letter; it is the one that
    // error reports carry as their caption.
    QCOMPARE(TApplication::instance().title(), QStringLiteral("Talvins"));
    // The menu bar stands above the page control, which keeps its size.
    QCOMPARE(m_form->size(), QSize(776, 470 + m_form->MainMenu1->height()));
    QCOMPARE(m_form->PageControl1->geometry(), QRect(QPoint(0, m_form->MainMenu1->height()), QSize(776, 470)));
    QCOMPARE(m_form->pos(), QPoint(195, 113));
    QCOMPARE(m_form->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(QFontInfo(m_form->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(m_form->PageControl1->activePage(), m_form->TabSheet1);
    const QTabBar *tabs = m_form->PageControl1->tabBar();
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Talvin réflexion"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Graphiques"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Talvin transmission"));
    // The tab row and the frame take 8 pixels of the page control's 776 in width and 28 of its 470
    // in height. The casts give the three pages one common type for the list.
    for (QWidget *page : {static_cast<QWidget *>(m_form->TabSheet1), static_cast<QWidget *>(m_form->TabSheet2),
                          static_cast<QWidget *>(m_form->TabSheet3)})
        QCOMPARE(page->size(), QSize(768, 442));
}

// The rectangles are relative to the named parent, in pixels at the window's original size. A size
// of 0 by 0 marks a row whose position alone is compared.
void TestMainWindow::controlPlacement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");

    const auto row = [](const char *name, const char *parent, QRect geometry) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << geometry;
    };
    row("Shape1", "TabSheet1", {189, 405, 224, 17});
    row("pic", "TabSheet1", {2, 6, 600, 400});
    // The same rectangle as Shape1, so the stacking order decides which of the two is seen;
    // drawingOrder() pins that.
    row("talvin", "TabSheet1", {189, 405, 224, 17});
    row("GroupBox1", "TabSheet1", {628, 1, 124, 404});
    row("Image1", "GroupBox1", {39, 345, 50, 50});
    row("alphatxt", "GroupBox1", {43, 37, 38, 21});
    row("lambb", "GroupBox1", {36, 135, 50, 21});
    row("lambv", "GroupBox1", {36, 170, 50, 21});
    row("lambr", "GroupBox1", {36, 203, 50, 21});
    row("comcalc", "GroupBox1", {29, 67, 70, 25});
    row("ntxt", "GroupBox1", {36, 257, 50, 21});
    row("updown", "GroupBox1", {81, 37, 15, 21});
    row("optdev", "GroupBox1", {7, 291, 68, 16});
    row("optdisp", "GroupBox1", {8, 310, 100, 18});
    row("Chart1", "TabSheet2", {6, 3, 752, 428});
    row("pic2", "TabSheet3", {10, 5, 600, 432});
    row("Shape2", "TabSheet3", {181, 199, 238, 6});
    row("GroupBox2", "TabSheet3", {628, 1, 124, 404});
    row("alpha2txt", "GroupBox2", {43, 37, 38, 21});
    row("lambb2", "GroupBox2", {37, 161, 50, 21});
    row("lambv2", "GroupBox2", {37, 196, 50, 21});
    row("lambr2", "GroupBox2", {37, 229, 50, 21});
    row("n2txt", "GroupBox2", {37, 279, 50, 21});
    row("UpDown1", "GroupBox2", {81, 37, 15, 21});
    row("optdev2", "GroupBox2", {6, 346, 68, 16});
    row("optdisp2", "GroupBox2", {7, 365, 100, 18});
    row("comcalc2", "GroupBox2", {29, 67, 70, 25});
    // Labels size themselves; only their corners are laid out.
    row("etikvert", "TabSheet1", {464, 27, 0, 0});
    row("etikrouge", "TabSheet1", {508, 55, 0, 0});
    row("etikbleu", "TabSheet1", {491, 38, 0, 0});
    row("etikincident", "TabSheet1", {87, 15, 0, 0});
    row("Label1", "GroupBox1", {49, 18, 0, 0});
    row("Label3", "GroupBox1", {5, 113, 0, 0});
    row("Label4", "GroupBox1", {18, 241, 0, 0});
    row("etikincident2", "TabSheet3", {87, 15, 0, 0});
    row("etikvert2", "TabSheet3", {464, 27, 0, 0});
    row("etikbleu2", "TabSheet3", {491, 38, 0, 0});
    row("etikrouge2", "TabSheet3", {508, 55, 0, 0});
    row("Label2", "GroupBox2", {49, 18, 0, 0});
    row("Label5", "GroupBox2", {6, 139, 0, 0});
    row("Label6", "GroupBox2", {19, 263, 0, 0});
}

void TestMainWindow::controlPlacement()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);

    const QWidget *widget = control(name.toLatin1().constData());
    // A position means nothing without its parent, so the parent is checked first.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    if (geometry.isEmpty())
        QCOMPARE(widget->pos(), geometry.topLeft());
    else
        QCOMPARE(widget->geometry(), geometry);
}

void TestMainWindow::fieldDefaults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("background");

    // Despite its name this is the Base role, the ground of text fields. It is taken from the
    // application's palette, so the uncoloured fields are expected to follow that rather than a
    // fixed white.
    const QColor window = QPalette().color(QPalette::Base);
    QTest::newRow("alphatxt") << "alphatxt" << "0" << window;
    // The three wavelength fields carry their colour as background, with aqua in the place of
    // blue. The second group repeats the texts and colours of the first.
    QTest::newRow("lambb") << "lambb" << "450" << toQColor(clAqua);
    QTest::newRow("lambv") << "lambv" << "550" << toQColor(clLime);
    QTest::newRow("lambr") << "lambr" << "700" << toQColor(clRed);
    QTest::newRow("ntxt") << "ntxt" << "1200" << window;
    QTest::newRow("alpha2txt") << "alpha2txt" << "0" << window;
    QTest::newRow("lambb2") << "lambb2" << "450" << toQColor(clAqua);
    QTest::newRow("lambv2") << "lambv2" << "550" << toQColor(clLime);
    QTest::newRow("lambr2") << "lambr2" << "700" << toQColor(clRed);
    QTest::newRow("n2txt") << "n2txt" << "1200" << window;
}

void TestMainWindow::fieldDefaults()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QColor, background);

    const auto *field = control<TEdit>(name.toLatin1().constData());
    QCOMPARE(field->text(), text);
    QCOMPARE(field->palette().color(QPalette::Base), background);
}

void TestMainWindow::captionsFitTheirBoxes()
{
    const auto radios = m_form->findChildren<TRadioButton *>();
    for (const TRadioButton *radio : radios)
    {
        // The style is asked which area it leaves for the caption beside the round mark, and the
        // text's width in the button's own font must fit into that area.
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect text = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        QVERIFY2(radio->fontMetrics().horizontalAdvance(radio->text()) <= text.width(), qPrintable(radio->objectName()));
    }
    // Leaves 12 pixels for the button's edges: a button 70 wide may have a caption of at most 58.
    for (const TButton *button : {m_form->comcalc, m_form->comcalc2})
        QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) + 12 <= button->width());
    const auto labels = m_form->findChildren<TLabel *>();
    for (const TLabel *label : labels) {
        const QWidget *box = label->parentWidget();
        // Labels lying directly on a page have no box to overflow and are skipped.
        if (dynamic_cast<const TGroupBox *>(box))
            QVERIFY2(label->geometry().right() < box->width(), qPrintable(label->objectName()));
    }
    const QTabBar *tabs = m_form->PageControl1->tabBar();
    // Tab 2 is the last of three, so if it ends inside the bar the others do as well.
    QVERIFY(tabs->tabRect(2).right() < tabs->width());
    // These widths depend on the font, so another font or size shows up here. Label3 starts at x =
    // 5 and ends at 117, inside a box 124 wide. The next label shows "0", a single digit 6 pixels
    // wide.
    QCOMPARE(m_form->Label3->width(), 113);
    QCOMPARE(m_form->etikbleu->width(), 6);
    QVERIFY(m_form->etikbleu->height() >= 12 && m_form->etikbleu->height() <= 14);
}

void TestMainWindow::everyInputIsNamedForScreenReaders()
{
    const auto fields = m_form->findChildren<TEdit *>();
    // The count keeps the loop from passing because it found too few fields; it matches the ten
    // rows of fieldDefaults_data().
    QCOMPARE(fields.size(), 10);
    for (const TEdit *field : fields)
        QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
    // The base class takes in radio buttons, push buttons and the tool buttons Qt adds itself, and
    // each of them needs a name.
    const auto buttons = m_form->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons)
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
    // A field's accessible name joins the heading over its group with its own colour, since "550"
    // alone tells a listener nothing.
    QCOMPARE(m_form->lambv->accessibleName(), QStringLiteral("Longueurs d'ondes (nm) : vert"));
}

// The whole page scales with the window: the boxes stay beside the drawing,
// at their distance from the page's edge times the page's factor, give or
// take the page frame's pixel.
void TestMainWindow::groupBoxesStayBesideTheDrawing()
{
    m_form->show();
    // The third page is in front, so GroupBox1, the drawing and the chart are checked on pages
    // that are hidden while the window changes size.
    m_form->PageControl1->setActivePage(m_form->TabSheet3);
    for (const QSize window : {QSize(900, 520), QSize(700, 400)}) {
        m_form->resize(window);
        const qreal factor = m_form->Zoom->factor();
        // The original width is 776: at 900 the factor must be above 1, at 700 below it.
        QVERIFY(window.width() > 776 ? factor > 1 : factor < 1);
        for (const QWidget *box : {static_cast<QWidget *>(m_form->GroupBox1), static_cast<QWidget *>(m_form->GroupBox2)}) {
            // QRect::right() is the last pixel inside, one less than left plus width, hence the
            // extra 1. Unscaled, 768 - 751 - 1 gives the 16 pixels expected below.
            const int gap = box->parentWidget()->width() - box->geometry().right() - 1;
            QVERIFY2(std::abs(gap - zoom::scaled(16, factor)) <= 1, qPrintable(QString::number(gap)));
            // The drawing starts at x = 2 and is 600 wide, so 602 is where it ends. A box may not
            // reach back over it.
            QVERIFY(box->x() > zoom::scaled(602, factor));
            QCOMPARE(box->y(), zoom::scaled(1, factor));
            // The whole rectangle is scaled before its size is taken, so any rounding is that of
            // the layout helper and not of a separate sum.
            QCOMPARE(box->size(), zoom::scaled(QRect(628, 1, 124, 404), factor).size());
        }
        QCOMPARE(m_form->pic->geometry(), zoom::scaled(QRect(2, 6, 600, 400), factor));
        QCOMPARE(m_form->Chart1->geometry(), zoom::scaled(QRect(6, 3, 752, 428), factor));
    }
}

void TestMainWindow::tabOrder()
{
    m_form->show();
    // Key events reach the focus widget of the active window only. Without this wait focusWidget()
    // could be null in the loops below.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    // The unchecked optdisp is absent because Tab enters a group of radio buttons at its checked
    // one.
    const QStringList reflection = {"alphatxt", "source", "lambb", "lambv", "lambr", "comcalc", "ntxt", "optdev"};
    m_form->alphatxt->setFocus();
    for (const QString &name : reflection) {
        // Each round checks the current widget before moving on, so where the last Tab leads is
        // not tested.
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    m_form->PageControl1->setActivePage(m_form->TabSheet3);
    // The order is not that of the first page: here the button comes last, while comcalc stands
    // before ntxt there.
    const QStringList transmission = {"alpha2txt", "source2", "lambb2", "lambv2", "lambr2", "n2txt", "optdev2", "comcalc2"};
    m_form->alpha2txt->setFocus();
    for (const QString &name : transmission) {
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A click on the arrows leaves the focus where it was, for example in the angle field.
    QCOMPARE(m_form->updown->upButton()->focusPolicy(), Qt::NoFocus);
}

void TestMainWindow::createdState()
{
    // Half of the drawing's 600 pixels.
    QCOMPARE(m_form->xcentre, 300);
    QCOMPARE(m_form->Chart1->leftAxisTitle(), QStringLiteral("Déviation (°)"));
    QVERIFY(m_form->pic->hasPicture());
    const QImage &drawing = m_form->pic->existingCanvas()->bitmap();
    QCOMPARE(drawing.size(), QSize(600, 400));
    // Converted to a format without alpha, so only the visible colours count. The drawing must
    // exist from the start and be entirely white, while pic2 below has no picture yet.
    QCOMPARE(drawing.convertToFormat(QImage::Format_RGB32), [] {
        QImage white(600, 400, QImage::Format_RGB32);
        white.fill(Qt::white);
        return white;
    }());
    QVERIFY(!m_form->pic2->hasPicture());
    for (const TLabel *label : {m_form->etikbleu, m_form->etikvert, m_form->etikrouge, m_form->etikincident})
        QCOMPARE(label->caption(), QStringLiteral("0"));
    QVERIFY(m_form->optdev->isChecked() && m_form->optdev2->isChecked());
    QVERIFY(!m_form->optdisp->isChecked() && !m_form->optdisp2->isChecked());
    QCOMPARE(m_form->updown->position(), 0);
    QCOMPARE(m_form->updown->max(), 90);
    QCOMPARE(m_form->UpDown1->max(), 90);
}

void TestMainWindow::logoIsDrawnTransparently()
{
    const QImage logo = m_form->Image1->existingCanvas()->bitmap();
    QCOMPARE(logo.size(), QSize(50, 50));
    const QImage source(QStringLiteral(":/mirlak.bmp"));
    QCOMPARE(source.size(), QSize(46, 45));
    // The 46 by 45 picture sits unscaled in the top left corner of a 50 by 50 canvas. The
    // remaining strips at the right and bottom are white, as the two pixels after this show.
    QCOMPARE(logo.copy(0, 0, 46, 45), source.convertToFormat(logo.format()));
    QCOMPARE(logo.pixelColor(47, 10), QColor(Qt::white));
    QCOMPARE(logo.pixelColor(10, 47), QColor(Qt::white));

    // Taken with the logo and again without it, so the second picture gives the ground that must
    // show through wherever the logo is white.
    const QImage shown = m_form->GroupBox1->grab().toImage();
    m_form->Image1->hide();
    const QImage behind = m_form->GroupBox1->grab().toImage();
    const QPoint corner = m_form->Image1->pos();
    for (const QPoint margin : {QPoint(48, 48), QPoint(47, 2), QPoint(3, 46), QPoint(0, 0)})
        QCOMPARE(shown.pixelColor(corner + margin), behind.pixelColor(corner + margin));
    // If the ground were white itself, the comparisons above would hold for an opaque logo too.
    QVERIFY(behind.pixelColor(corner + QPoint(48, 48)) != QColor(Qt::white));
    // Every coloured pixel must reach the screen unchanged. The count guards against an all-white
    // picture, for which the loop would compare nothing.
    int logoPixels = 0;
    for (int y = 0; y < 45; ++y) {
        for (int x = 0; x < 46; ++x) {
            if (source.pixelColor(x, y) != QColor(Qt::white)) {
                ++logoPixels;
                QCOMPARE(shown.pixelColor(corner + QPoint(x, y)), source.pixelColor(x, y));
            }
        }
    }
    QVERIFY(logoPixels > 100);
    QCOMPARE(m_form->Image1->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(m_form->Image1->toolTip(),
             QStringLiteral("Ouvre dans le navigateur la page web de l'auteur, http://example.org/talvin/"));
}

// A dark desktop palette, as a dark theme gives the application, before and
// after the window is built: every page looks as it does without it.
void TestMainWindow::windowKeepsItsColoursUnderADarkPalette()
{
    // Brings each page to the front and lets pending events run, so that layout and repainting are
    // finished before the picture is taken.
    const auto pictures = [](TForm1 &form) {
        QList<QImage> shown;
        for (TTabSheet *page : {form.TabSheet1, form.TabSheet2, form.TabSheet3}) {
            form.PageControl1->setActivePage(page);
            QCoreApplication::processEvents();
            shown << form.grab().toImage();
        }
        return shown;
    };
    // The reference has to be taken before the palette changes.
    const QList<QImage> light = pictures(*m_form);

    const QPalette desktop = QApplication::palette();
    QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    QApplication::setPalette(dark);
    // First the existing window, which receives the change while alive, then one built when the
    // dark palette is already in force. The two take different paths to their colours.
    const QList<QImage> darkened = pictures(*m_form);
    const std::unique_ptr<TForm1> builtDark = buildForm();
    builtDark->ensurePageMade(builtDark->TabSheet2);
    const QList<QImage> builtUnderDark = pictures(*builtDark);
    // Put back before the comparisons: a failing QCOMPARE returns at once and would leave the dark
    // palette to the tests that follow.
    QApplication::setPalette(desktop);

    QCOMPARE(darkened, light);
    QCOMPARE(builtUnderDark, light);
}

// The steps after the failing one are not done: the title keeps what it had.
void TestMainWindow::createErrorLeavesLaterStepsUndone()
{
    ReportSpy reports;
    // building the form has already run these steps once, so the title is emptied and xcentre set
    // to 7; had FormCreate got as far as setting them, they would read "Déviation (°)" and 300
    // again.
    m_form->Chart1->setLeftAxisTitle(QString());
    // The field wants a whole number, so "4.5" makes FormCreate fail.
    setQuietly(m_form->ntxt, QStringLiteral("4.5"));
    m_form->xcentre = 7;
    // The error must end up as one report under the application's title, and not travel on into
    // the test.
    TApplication::instance().runReported([this]() { m_form->FormCreate(m_form.get()); });
    QCOMPARE(reports.messages(), QStringList{QStringLiteral("'4.5' n'est pas une valeur entière correcte.")});
    QCOMPARE(reports.reports().front().caption, QStringLiteral("Talvins"));
    QCOMPARE(m_form->Chart1->leftAxisTitle(), QString());
    QCOMPARE(m_form->xcentre, 7);
}

// Lists only the children whose order matters. Any others on the page are left out of the
// comparison.
void TestMainWindow::drawingOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("bottomToTop");

    QTest::newRow("reflection") << "TabSheet1"
                                << QStringList({"Shape1", "pic", "talvin", "etikvert", "etikrouge", "etikbleu",
                                                "etikincident", "GroupBox1"});
    QTest::newRow("transmission") << "TabSheet3"
                                  << QStringList({"pic2", "Shape2", "etikincident2", "etikvert2", "etikbleu2",
                                                  "etikrouge2", "GroupBox2"});
}

// Later rows lie over earlier ones, and the group box over them all.
void TestMainWindow::drawingOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, bottomToTop);

    QStringList stacked;
    // Qt keeps sibling widgets in stacking order, the lowest first, so the order of children() is
    // the order of drawing. A listed name that is missing makes the lists differ.
    for (const QObject *child : control(page.toLatin1().constData())->children()) {
        if (bottomToTop.contains(child->objectName()))
            stacked << child->objectName();
    }
    QCOMPARE(stacked, bottomToTop);
}

// The artwork keeps the formats the program was drawn with.
void TestMainWindow::resourceFormats()
{
    QFile logo(QStringLiteral(":/mirlak.bmp"));
    QVERIFY(logo.open(QIODevice::ReadOnly));
    const QByteArray bmp = logo.readAll();
    // Both readers take a byte offset into the file and convert from little-endian, the byte order
    // of BMP and ICO, whatever the machine's own order is.
    const auto word = [&bmp](int at) { return qFromLittleEndian<quint16>(bmp.constData() + at); };
    const auto dword = [&bmp](int at) { return qFromLittleEndian<qint32>(bmp.constData() + at); };
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    // Offsets 18 and 22 of the BMP header hold width and height, 28 the bits per pixel, and 10 the
    // place where the pixels begin.
    QCOMPARE(dword(18), 46);
    QCOMPARE(dword(22), 45); // positive: rows stored bottom-up
    QCOMPARE(word(28), quint16(24));
    QCOMPARE(dword(30), 0); // uncompressed
    // A row of 46 pixels at 3 bytes is 138 bytes, padded to 140 because BMP rows end on a multiple
    // of four; 45 rows make 6300.
    QCOMPARE(bmp.size() - dword(10), 6300);

    // A byte count of -1 leaves the file's size unchecked. The 318 of the small icon is 6 + 16 for
    // the directory, 40 for the header, 64 for the palette, 128 for the pixels and 64 for the
    // mask.
    for (const auto &[name, size, bytes] : {std::tuple{":/talvin.ico", 32, -1}, std::tuple{":/talvin16.ico", 16, 318}}) {
        QFile file(QString::fromLatin1(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        QCOMPARE(qFromLittleEndian<quint16>(ico.constData() + 4), quint16(1)); // one image
        // Bytes 6 and 7 are the width and height of the first directory entry. They are read as
        // unsigned, since a plain char may be signed.
        QCOMPARE(int(quint8(ico[6])), size);
        QCOMPARE(int(quint8(ico[7])), size);
        QCOMPARE(int(quint8(ico[8])), 16); // colours
        if (bytes > 0)
            QCOMPARE(ico.size(), bytes);
    }
    QVERIFY(!m_form->windowIcon().isNull());
    // Every size drawn for the desktop.
    const QList<QSize> iconSizes = {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    // The lists are compared in order, so the sizes must be reported from small to large.
    QCOMPARE(m_form->windowIcon().availableSizes(), iconSizes);
    // QIcon does not enlarge a picture beyond the size it has, so a result of exactly the size
    // asked for shows that one that large is there.
    for (const QSize &size : iconSizes)
        QCOMPARE(m_form->windowIcon().pixmap(size).size(), size);
}

// As the class is declared in a source file, its moc output is included after it.
TALVIN_GUI_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
