// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/spectralcolour.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

// Checks the colour given to a wavelength, first against a table of known values and then by
// properties that must hold across the visible range: enough contrast on white, no abrupt change
// between neighbours, and ends that are dimmed without losing their hue. The metatype declaration
// lets an Rgb be a column of the table. The contrast helpers work out luminance on their own,
// apart from the code under test.
Q_DECLARE_METATYPE(optics::Rgb)

using namespace optics;

namespace {

double linear(std::uint8_t channel)
{
    const double v = channel / 255.0;
    // Undoes the sRGB transfer curve, which is a straight line near black and a power above it;
    // luminance may only be summed from linear channels.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double contrastOnWhite(optics::Rgb c)
{
    const double luminance = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    // White has luminance 1, hence 1.05 on top. A contrast of 3 means a luminance of at most 0.30:
    // Rgb{0, 171, 0} has about 0.291 and reaches about 3.08.
    return 1.05 / (luminance + 0.05);
}

char *describe(optics::Rgb c)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(c.r).arg(c.g).arg(c.b));
}

}

namespace optics {
// Stands in Rgb's own namespace so that QCOMPARE finds it by argument-dependent lookup and prints
// the channels when two colours differ.
char *toString(const Rgb &c)
{
    return describe(c);
}
}

class TestSpectralColour : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colourOf_data();
    void colourOf();
    void everyVisibleColourReadsOnWhite();
    void theSpectrumHasNoJump();
    void theEndsAreDimmedButKeepTheirHue();
};

void TestSpectralColour::colourOf_data()
{
    QTest::addColumn<double>("nanometres");
    QTest::addColumn<Rgb>("colour");

    QTest::newRow("violet end, dimmed to its floor") << 380.0 << Rgb{76, 0, 149};
    QTest::newRow("violet, still dimmed") << 400.0 << Rgb{111, 0, 211};
    QTest::newRow("blue") << 450.0 << Rgb{86, 0, 255};
    QTest::newRow("green, darkened for white") << 550.0 << Rgb{0, 171, 0};
    QTest::newRow("yellow, darkened for white") << 580.0 << Rgb{194, 136, 0};
    QTest::newRow("red") << 650.0 << Rgb{255, 0, 0};
    QTest::newRow("red, last at full brightness") << 700.0 << Rgb{255, 0, 0};
    QTest::newRow("deep red end, dimmed to its floor") << 780.0 << Rgb{149, 0, 0};
    // Outside the visible range the nearer end's colour is expected, for zero, negative and
    // infinite input too.
    QTest::newRow("ultraviolet takes the violet end") << 300.0 << Rgb{76, 0, 149};
    QTest::newRow("infrared takes the red end") << 1000.0 << Rgb{149, 0, 0};
    QTest::newRow("zero") << 0.0 << Rgb{76, 0, 149};
    QTest::newRow("negative") << -650.0 << Rgb{76, 0, 149};
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << Rgb{149, 0, 0};
    // NaN lies toward neither end and compares false with everything, so it has a colour of its
    // own, a mid grey.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << Rgb{128, 128, 128};
}

void TestSpectralColour::colourOf()
{
    QFETCH(double, nanometres);
    QFETCH(Rgb, colour);

    QCOMPARE(wavelengthColour(nanometres), colour);
}

void TestSpectralColour::everyVisibleColourReadsOnWhite()
{
    // A quarter is exact in binary, so repeated adding does not drift.
    for (double nm = visibleFrom; nm <= visibleTo; nm += 0.25) {
        const Rgb c = wavelengthColour(nm);
        if (contrastOnWhite(c) < 3.0) {
            QFAIL(qPrintable(QStringLiteral("%1 nm: %2 has a contrast of %3 on white")
                                 .arg(nm)
                                 .arg(QString::fromLatin1(describe(c)))
                                 .arg(contrastOnWhite(c))));
        }
    }
}

void TestSpectralColour::theSpectrumHasNoJump()
{
    Rgb before = wavelengthColour(visibleFrom);
    for (double nm = visibleFrom + 1.0; nm <= visibleTo; nm += 1.0) {
        const Rgb c = wavelengthColour(nm);
        // The step is the largest change in one channel, not a sum: from (255, 0, 0) to (240, 10,
        // 0) it is 15.
        const int step = std::max({std::abs(c.r - before.r), std::abs(c.g - before.g), std::abs(c.b - before.b)});
        QVERIFY2(step <= 32, qPrintable(QStringLiteral("%1 nm jumps by %2").arg(nm).arg(step)));
        before = c;
    }
}

// Dimmed toward black, never to it: the ends stay violet and red.
void TestSpectralColour::theEndsAreDimmedButKeepTheirHue()
{
    const Rgb violet = wavelengthColour(visibleFrom);
    const Rgb red = wavelengthColour(visibleTo);
    // Below 255 shows that the end is dimmed, and at least 128 that it stays well away from black.
    QVERIFY(violet.b < 255 && violet.b >= 128);
    QVERIFY(violet.r > 0 && violet.g == 0);
    QVERIFY(red.r < 255 && red.r >= 128);
    QVERIFY(red.g == 0 && red.b == 0);
    // Twenty nanometres inward the leading channel must be brighter, so the dimming deepens toward
    // the end.
    QVERIFY(wavelengthColour(visibleFrom + 20.0).b > violet.b);
    QVERIFY(wavelengthColour(visibleTo - 20.0).r > red.r);
}

QTEST_APPLESS_MAIN(TestSpectralColour)
#include "tst_spectralcolour.moc"
