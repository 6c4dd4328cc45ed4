// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/pointstable.h"

#include "tests/support/numbertext.h"
#include "tests/support/tablecheck.h"

#include <QTest>

#include <cmath>
#include <limits>

using Points = QList<QPointF>;

namespace {

// The x values are 0, 1, … count − 1, so curve(91, …) ends at 90 and curve(40, …) at 39. The
// parameter is a plain function pointer: a lambda passed here may capture nothing.
Points curve(int count, double (*value)(int))
{
    Points points;
    for (int x = 0; x < count; ++x)
        points << QPointF(x, value(x));
    return points;
}

// NaN, which equals no value, when the text is no number.
float readBack(const QString &text, const QString &decimalSeparator)
{
    // A comparison with NaN is false, so unreadable text fails the tolerance check in
    // everyValueReadsBack; a default of 0 could pass for a value near zero.
    return checks::readFloat(text, decimalSeparator).value_or(std::numeric_limits<float>::quiet_NaN());
}

}

// Qt Test pairs a test slot with the slot of the same name plus _data, and QFETCH finds a column
// by its name and type, so neither can change on one side alone.
class TestPointsTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableValue_data();
    void tableValue();
    void everyValueReadsBack_data();
    void everyValueReadsBack();
    void layout_data();
    void layout();
    void curveCutShortLeavesItsCellsEmpty();
    void parametersComeFirst();
};

void TestPointsTable::tableValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 45.0 << "," << "45";
    QTest::newRow("zero") << 0.0 << "," << "0";
    QTest::newRow("negative zero") << -0.0 << "," << "0";
    QTest::newRow("rounding noise is zero") << 1.69e-17 << "," << "0";
    // Rounded to four decimals this is −0,0000; with the zeros left out, the minus sign must go
    // too.
    QTest::newRow("negative noise is zero, not -0") << -1.02e-15 << "," << "0";
    QTest::newRow("negative, comma") << -12.5 << "," << "-12,5";
    QTest::newRow("point") << 32.29 << "." << "32.29";
    QTest::newRow("four decimals, rounded") << 33.461249 << "," << "33,4612";
    // Half a unit of the fourth decimal: rounding half to even would give 0 here.
    QTest::newRow("half rounds away") << 0.00005 << "," << "0,0001";
    QTest::newRow("trailing zeros left out") << 57.14001 << "," << "57,14";
    QTest::newRow("another separator") << 2.5 << "٫" << "2٫5";
}

void TestPointsTable::tableValue()
{
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(chart::tableValue(value, separator), text);
}

void TestPointsTable::everyValueReadsBack_data()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma") << ",";
    QTest::newRow("point") << ".";
}

// Values of the kind a sweep gives: every one reads back within half of
// its fourth decimal, so that it rounds to the label's two.
void TestPointsTable::everyValueReadsBack()
{
    QFETCH(QString, separator);
    // Steps of 7 divided by 97 give values between about −92.8 and 92.8, nearly all with more than
    // four decimals, so that the rounding is put to work.
    for (int i = -9000; i <= 9000; i += 7) {
        const float value = static_cast<float>(i) / 97.0f;
        const QString text = chart::tableValue(value, separator);
        QVERIFY2(std::fabs(readBack(text, separator) - value) <= 0.5e-4 + 1e-6, qPrintable(text));
    }
}

void TestPointsTable::layout_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("lastRow");
    // With a decimal comma, commas between the fields would make 0,5 two cells, hence the
    // semicolons. The rows come from the curves in layout: at 0 they give 0.5, −0 and 90.25, at 90
    // they give 45.5, −90 and 180.25.
    QTest::newRow("decimal comma: fields by semicolons")
        << "," << "alpha (°);450 nm (°);550 nm (°);700 nm (°)"
        << "0;0,5;0;90,25" << "90;45,5;-90;180,25";
    QTest::newRow("decimal point: fields by commas")
        << "." << "alpha (°),450 nm (°),550 nm (°),700 nm (°)"
        << "0,0.5,0,90.25" << "90,45.5,-90,180.25";
}

void TestPointsTable::layout()
{
    QFETCH(QString, decimal);
    QFETCH(QString, header);
    QFETCH(QString, firstRow);
    QFETCH(QString, lastRow);
    const Points blue = curve(91, [](int x) { return x / 2.0 + 0.5; });
    // At x = 0 this is −0.0, so the first row also checks that the table writes no minus sign
    // before a zero.
    const Points green = curve(91, [](int x) { return -double(x); });
    const Points red = curve(91, [](int x) { return x + 90.25; });
    const QString table = chart::pointsTable({QStringLiteral("450 nm"), QStringLiteral("550 nm"), QStringLiteral("700 nm")},
                                             {&blue, &green, &red}, decimal);
    const QStringList lines = table.split(QLatin1Char('\n'));
    // One header, 91 rows for 0 to 90 degrees, and the empty piece that split leaves after the
    // last line break make 93. The row of angle a is therefore lines[a + 1].
    QCOMPARE(lines.size(), 93);
    QCOMPARE(lines.front(), header);
    QCOMPARE(lines[1], firstRow);
    QCOMPARE(lines[91], lastRow);
    QVERIFY(lines.back().isEmpty());
    const QString mismatch = checks::tableMatchesPoints(table, decimal, {&blue, &green, &red});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // UTF-8 is the caller's: the text keeps its degree signs.
    QVERIFY(table.toUtf8().contains("nm (°)"));
}

// A sweep that fails at 40 degrees on the red wavelength leaves blue and
// green one point longer than red; the chart's points are its truth.
void TestPointsTable::curveCutShortLeavesItsCellsEmpty()
{
    // The offsets differ by curve, so that swapped columns would show: at 39 the row must read
    // 39,25, then 39,5, then 39,75.
    const Points blue = curve(41, [](int x) { return x + 0.25; });
    const Points green = curve(41, [](int x) { return x + 0.5; });
    const Points red = curve(40, [](int x) { return x + 0.75; });
    const Points none;
    const QStringList lines =
        chart::pointsTable({QStringLiteral("b"), QStringLiteral("g"), QStringLiteral("r")}, {&blue, &green, &red}, QStringLiteral(","))
            .split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 93);
    QCOMPARE(lines[40], QStringLiteral("39;39,25;39,5;39,75"));
    // Red has no point at 40, but its separator stays, so that the row keeps its four fields.
    QCOMPARE(lines[41], QStringLiteral("40;40,25;40,5;"));
    QCOMPARE(lines[42], QStringLiteral("41;;;"));
    QCOMPARE(lines[91], QStringLiteral("90;;;"));
    const QStringList empty =
        chart::pointsTable({QStringLiteral("b"), QStringLiteral("g"), QStringLiteral("r")}, {&none, &none, &none}, QStringLiteral("."))
            .split(QLatin1Char('\n'));
    // The angle column does not depend on the curves: without a point in any of them, the row
    // still starts with its 0.
    QCOMPARE(empty[1], QStringLiteral("0,,,"));
}

// The parameters' comment line stands before the header, the table after
// it unchanged, and a reader that skips comments reads the points as before.
void TestPointsTable::parametersComeFirst()
{
    const Points blue = curve(91, [](int x) { return x + 0.25; });
    const QStringList names{QStringLiteral("450 nm"), QStringLiteral("550 nm"), QStringLiteral("700 nm")};
    const QString parameters = QStringLiteral("λ = 450, 550, 700 nm · 1200 traits/mm · ordre 1 · Déviation");
    const QString bare = chart::pointsTable({names[0], names[1], names[2]}, {&blue, &blue, &blue}, QStringLiteral(","));
    const QString named =
        chart::pointsTable({names[0], names[1], names[2]}, {&blue, &blue, &blue}, QStringLiteral(","), parameters);
    QCOMPARE(named, QStringLiteral("# ") + parameters + QLatin1Char('\n') + bare);
    const QString mismatch = checks::tableMatchesPoints(named, QStringLiteral(","), {&blue, &blue, &blue});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// No application object is created here, so the table functions must do without one; they are
// handed the decimal separator as an argument.
QTEST_APPLESS_MAIN(TestPointsTable)

#include "tst_pointstable.moc"
