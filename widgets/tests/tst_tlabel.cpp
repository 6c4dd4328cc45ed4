// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/guitestmain.h"

#include "widgets/tlabel.h"
#include "widgets/zoom.h"

#include <QFontDatabase>

#include <memory>

using namespace widgets;

// Checks how a TLabel sizes itself to its caption, at zoom 1 and when zoomed, and how it moves and
// covers what lies under it. Expected sizes come from the label's own size hint, from font metrics
// taken directly, or from a measurement made before the caption was set. The measuring tests also
// call the static sizeFor() and designSizeFor(), whose results must depend on font, zoom and text
// and not on earlier calls. Labels are children of the yellow window that init() builds, and
// cleanup() deletes them with it.
class TestTLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void sizeFollowsTheCaption_data();
    void sizeFollowsTheCaption();
    void captionIsPlainText();
    void designSizeIsTheSizeAtZoomOne_data();
    void designSizeIsTheSizeAtZoomOne();
    void sameCaptionInAnotherFontIsMeasuredAgain_data();
    void sameCaptionInAnotherFontIsMeasuredAgain();
    void moveKeepsTheOtherCoordinate();
    void backgroundHidesWhatLiesBeneath();

private:
    std::unique_ptr<QWidget> m_window;
};

void TestTLabel::initTestCase()
{
    // Every size below comes from font metrics, which mean nothing without a font, so the whole
    // run stops here with a plain reason.
    QVERIFY2(!QFontDatabase::families().isEmpty(), "no fonts found: install fonts-dejavu-core");
}

void TestTLabel::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 100);
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(true);
}

void TestTLabel::cleanup()
{
    m_window.reset();
}

void TestTLabel::sizeFollowsTheCaption_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("longer number") << QStringLiteral("0") << QStringLiteral("123,45");
    QTest::newRow("shorter number") << QStringLiteral("-32,68") << QStringLiteral("7");
    QTest::newRow("words") << QStringLiteral("alpha") << QStringLiteral("Longueurs d'ondes (nm)");
    QTest::newRow("emptied") << QStringLiteral("Talvin: traits/mm") << QString();
}

void TestTLabel::sizeFollowsTheCaption()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    auto *label = new TLabel(first, m_window.get());
    QCOMPARE(label->caption(), first);
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(first));
    const int firstWidth = label->width();

    label->setCaption(second);
    QCOMPARE(label->caption(), second);
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(second));
    // Compares two directions, not two widths: going from "-32,68" to "7" both sides are false,
    // going from "0" to "123,45" both are true. A label that failed to grow with a longer text
    // would give false against true.
    QCOMPARE(label->width() > firstWidth,
             label->fontMetrics().horizontalAdvance(second) > label->fontMetrics().horizontalAdvance(first));
}

void TestTLabel::captionIsPlainText()
{
    const QString markup = QStringLiteral("<b>1</b>");
    auto *label = new TLabel(markup, m_window.get());
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // The tags count as text: read as rich text, the label would need room for the "1" alone.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(markup));
}

void TestTLabel::designSizeIsTheSizeAtZoomOne_data()
{
    QTest::addColumn<bool>("ownFont");
    QTest::addColumn<QString>("caption");

    for (const bool ownFont : {true, false}) {
        const char *font = ownFont ? "own font" : "window's font";
        QTest::addRow("%s, angle", font) << ownFont << QStringLiteral("57,14°");
        QTest::addRow("%s, negative order", font) << ownFont << QStringLiteral("-9");
        QTest::addRow("%s, incident", font) << ownFont << QStringLiteral("incident:  +030 °");
        QTest::addRow("%s, empty", font) << ownFont << QString();
    }
}

// A label is measured for a text before it shows it, at zoom 1 whatever the
// zoom: as it then sizes itself at zoom 1.
void TestTLabel::designSizeIsTheSizeAtZoomOne()
{
    QFETCH(bool, ownFont);
    QFETCH(QString, caption);

    QFont windowFont(QStringLiteral("Liberation Sans"));
    windowFont.setPixelSize(11);
    windowFont.setStretch(95);
    m_window->setFont(windowFont);
    // Starts with another caption, so that designSizeFor() cannot pass by returning the size the
    // label already has.
    auto *label = new TLabel(QStringLiteral("0"), m_window.get());
    if (ownFont) {
        // Only a family and a size: the rest comes from the window's font.
        QFont labelFont(QStringLiteral("Liberation Serif"));
        labelFont.setPixelSize(13);
        label->setFont(labelFont);
    }
    const QSize measured = label->designSizeFor(caption);
    label->setCaption(caption);
    QCOMPARE(label->size(), measured);

    widgets::zoom::setFactor(m_window.get(), 2);
    widgets::zoom::zoomFont(m_window.get(), 2);
    widgets::zoom::zoomPage(m_window.get(), 1, 2);
    // The label's own font started at 13 pixels and must have grown, or the checks after this
    // would compare unzoomed sizes. The rows using the window's font are let through.
    QVERIFY(label->font().pixelSize() > 13 || !ownFont);
    // At zoom 2 the design size is still the one measured at zoom 1, while the label's actual size
    // follows its enlarged font.
    QCOMPARE(label->designSizeFor(caption), measured);
    QCOMPARE(TLabel::sizeFor(label->font(), caption), label->size());
    widgets::zoom::setFactor(m_window.get(), 1);
}

void TestTLabel::sameCaptionInAnotherFontIsMeasuredAgain_data()
{
    QTest::addColumn<QFont>("first");
    QTest::addColumn<QFont>("second");

    QFont base(QStringLiteral("Liberation Sans"));
    base.setPixelSize(11);
    QFont larger = base;
    larger.setPixelSize(13);
    QFont bold = base;
    bold.setBold(true);
    QFont spaced = base;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QFont serif = base;
    serif.setFamily(QStringLiteral("Liberation Serif"));
    QTest::newRow("larger") << base << larger;
    QTest::newRow("bold") << base << bold;
    QTest::newRow("letter spacing") << base << spaced;
    QTest::newRow("other family") << base << serif;
    // Both directions are tried, because the font measured first is the one whose kept size could
    // be lent to the other.
    QTest::newRow("zoomed") << base << widgets::zoom::scaled(base, 1.75);
    QTest::newRow("zoomed back") << widgets::zoom::scaled(base, 1.75) << base;
}

// Sizes measured once are kept: a caption measured in one font must not
// lend its size to the same caption in another, nor at another zoom.
void TestTLabel::sameCaptionInAnotherFontIsMeasuredAgain()
{
    QFETCH(QFont, first);
    QFETCH(QFont, second);

    const QString caption = QStringLiteral("incident: -32,68 °");
    // Measures with QFontMetrics directly, bypassing the sizes TLabel keeps; the 2000 by 2000
    // rectangle is large enough not to constrain the caption.
    const auto fresh = [&](const QFont &font) {
        return QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, caption).size();
    };
    // If both fonts gave the same size, a wrongly shared measurement would go unnoticed, so such a
    // row fails here.
    QVERIFY(fresh(first) != fresh(second));
    QCOMPARE(TLabel::sizeFor(first, caption), fresh(first));
    QCOMPARE(TLabel::sizeFor(second, caption), fresh(second));
    // Asked again after the second font, to show that measuring one font does not overwrite the
    // size kept for the other.
    QCOMPARE(TLabel::sizeFor(first, caption), fresh(first));
    const QSize atTwo = TLabel::designSizeFor(first, 2, caption);
    const QSize zoomedByTwo = fresh(widgets::zoom::scaled(first, 2));
    // The design size must hold the text at both zooms: the size at zoom 1, or half the size at
    // zoom 2 rounded up, whichever is larger in each dimension. With 100 by 13 at zoom 1 and 203
    // by 25 at zoom 2, the halves are 102 by 13 and the result is 102 by 13.
    QCOMPARE(atTwo, fresh(first).expandedTo(QSize((zoomedByTwo.width() + 1) / 2, (zoomedByTwo.height() + 1) / 2)));
}

void TestTLabel::moveKeepsTheOtherCoordinate()
{
    auto *label = new TLabel(QStringLiteral("0"), m_window.get());
    // The four coordinates used here all differ, so a setter that touched the wrong one would
    // show: 87 has to survive setTop(40), and 40 has to survive setLeft(12).
    label->move(87, 15);
    label->setTop(40);
    QCOMPARE(label->pos(), QPoint(87, 40));
    QCOMPARE(label->top(), 40);
    label->setLeft(12);
    QCOMPARE(label->pos(), QPoint(12, 40));
    QCOMPARE(label->left(), 12);
}

// A label over a drawing shows its parent's colour around the text, not the
// drawing beneath.
void TestTLabel::backgroundHidesWhatLiesBeneath()
{
    // Created before the label, so the label, a later sibling, is stacked above it.
    auto *beneath = new QWidget(m_window.get());
    beneath->setGeometry(0, 0, 300, 100);
    QPalette dark = beneath->palette();
    dark.setColor(QPalette::Window, Qt::black);
    beneath->setPalette(dark);
    beneath->setAutoFillBackground(true);
    auto *label = new TLabel(QStringLiteral("0"), m_window.get());
    label->move(50, 20);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    const QImage shown = m_window->grab().toImage();
    QCOMPARE(shown.pixelColor(label->x(), label->y()), QColor(Qt::yellow));
    QCOMPARE(shown.pixelColor(label->geometry().right(), label->geometry().bottom()), QColor(Qt::yellow));
    // One pixel left of the label is still black, which proves that the dark widget was painted
    // and that the yellow comes from the label.
    QCOMPARE(shown.pixelColor(label->x() - 1, label->y()), QColor(Qt::black));
}

TALVIN_GUI_TEST_MAIN(TestTLabel)

#include "tst_tlabel.moc"
