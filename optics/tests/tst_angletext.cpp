// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/angletext.h"

#include <QByteArray>
#include <QTest>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Pins down the exact bytes of the angle labels, with tables that pair each input with the whole
// text expected. Qt Test runs each _data slot first, then the slot it is named after once per row,
// which fetches its columns by name. Inputs reach the formatting functions through view and
// results come back through bytes, so both sides of a comparison are QByteArrays. Together the
// rows fix rounding, padding, sign, separator, non-finite values and the incident angle's wording.
std::string_view view(const QByteArray &text)
{
    // Borrows the array's buffer: the QByteArray must live until the call using the view returns,
    // as the fetched locals do.
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

QByteArray bytes(const std::string &text)
{
    // Copies by explicit length, so the comparison covers the whole string rather than stopping at
    // a zero byte.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

struct AngleCase
{
    const char *name;
    float quantity;
    // UTF-8, with the comma only where the separator goes, because angleText_data replaces every
    // comma: "12,13°" also serves as "12.13°".
    const char *textWithComma;
};

// Each quantity is the single nearest to the literal, as a displayed quantity
// reaches the label.
const AngleCase angleCases[] = {
    {"zero", 0.0f, "00,0°"},
    {"negative zero", -0.0f, "00,0°"},
    {"0.0004", 0.0004f, "00,0°"},
    {"-0.0004", -0.0004f, "00,0°"},
    {"just below 0.001", std::nextafter(0.001f, 0.0f), "00,0°"},
    {"0.001 (0.00100000005)", 0.001f, "00,00°"},
    {"0.004", 0.004f, "00,00°"},
    {"-0.004", -0.004f, "00,00°"},
    {"0.005 (0.00499999989)", 0.005f, "00,00°"},
    {"just above 0.005", std::nextafter(0.005f, 1.0f), "00,01°"},
    {"0.006", 0.006f, "00,01°"},
    {"-0.006", -0.006f, "-00,01°"},
    {"0.05", 0.05f, "00,05°"},
    {"0.5", 0.5f, "00,5°"},
    {"2.5", 2.5f, "02,5°"},
    {"5.3 (5.30000019)", 5.3f, "05,3°"},
    {"9.995 (9.99499988)", 9.995f, "09,99°"},
    {"12.125 tie", 12.125f, "12,13°"},
    {"12.375 tie", 12.375f, "12,38°"},
    {"12.625 tie", 12.625f, "12,63°"},
    {"-12.125 tie", -12.125f, "-12,13°"},
    {"default blue", 32.6836395f, "32,68°"},
    {"default green", 41.2998733f, "41,3°"},
    {"default red", 57.1401214f, "57,14°"},
    {"transmission blue", -32.6836395f, "-32,68°"},
    {"45", 45.0f, "45,0°"},
    {"90", 90.0f, "90,0°"},
    {"99.996 rounds up to three digits", 99.996f, "100,0°"},
    {"120.5", 120.5f, "120,5°"},
    {"1234.5", 1234.5f, "1234,5°"},
    {"largest half", 8388607.5f, "8388607,5°"},
    {"2^31", 2147483648.0f, "2147483648,0°"},
    {"last single whose hundredths fit 64 bits", std::bit_cast<float>(0x5c23d70au), "184467436613926912,0°"},
    {"first single whose hundredths pass 2^64", std::bit_cast<float>(0x5c23d70bu), "184467453793796096,0°"},
    {"2^64", 18446744073709551616.0f, "18446744073709551616,0°"},
    {"largest single", std::numeric_limits<float>::max(), "340282346638528859811704183484516925440,0°"},
    {"lowest single", std::numeric_limits<float>::lowest(), "-340282346638528859811704183484516925440,0°"},
    {"smallest subnormal", std::numeric_limits<float>::denorm_min(), "00,0°"},
};

}

// Defined in a source file, so its moc output is included at the end, after the class.
class TestAngleText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void angleText_data();
    void angleText();
    void notFinite_data();
    void notFinite();
    void multiByteSeparator_data();
    void multiByteSeparator();
    void incidentText_data();
    void incidentText();
};

void TestAngleText::angleText_data()
{
    QTest::addColumn<float>("quantity");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("text");

    for (const char *separator : {",", "."}) {
        // Crosses every case with both separators; the separator in the row's name keeps the two
        // runs of a case apart.
        for (const AngleCase &angle : angleCases) {
            QTest::addRow("%s, separator %s", angle.name, separator)
                << angle.quantity << QByteArray(separator)
                << QByteArray(angle.textWithComma).replace(",", separator);
        }
    }
}

void TestAngleText::angleText()
{
    QFETCH(float, quantity);
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, text);

    QCOMPARE(bytes(optics::angleText(quantity, view(separator))), text);
}

void TestAngleText::notFinite_data()
{
    QTest::addColumn<float>("quantity");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << QByteArray("NaN°");
    // A NaN loses its sign, whereas infinity below keeps it.
    QTest::newRow("negative NaN") << -std::numeric_limits<float>::quiet_NaN() << QByteArray("NaN°");
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << QByteArray("∞°");
    QTest::newRow("negative infinity") << -std::numeric_limits<float>::infinity() << QByteArray("-∞°");
}

// Neither text depends on the separator.
void TestAngleText::notFinite()
{
    QFETCH(float, quantity);
    QFETCH(QByteArray, text);

    // Two separators must give the same text, which shows that no decimal part is written.
    for (const char *separator : {",", "."})
        QCOMPARE(bytes(optics::angleText(quantity, separator)), text);
}

void TestAngleText::multiByteSeparator_data()
{
    QTest::addColumn<float>("quantity");
    QTest::addColumn<QByteArray>("text");

    // U+066B, the Arabic decimal separator, takes two bytes in UTF-8.
    QTest::newRow("one decimal") << 5.3f << QByteArray("05\u066B3°");
    // The f suffix matters: the column is declared float, and a double would not match its type.
    // The tie goes away from zero, 12.125 to 12,13, with the sign kept.
    QTest::newRow("two decimals, negative") << -12.125f << QByteArray("-12\u066B13°");
    // Two decimals remain although the value rounds to zero, unlike an input below 0.001, which
    // gives 00,0.
    QTest::newRow("rounded to zero") << 0.004f << QByteArray("00\u066B00°");
}

void TestAngleText::multiByteSeparator()
{
    QFETCH(float, quantity);
    QFETCH(QByteArray, text);

    QCOMPARE(bytes(optics::angleText(quantity, "\u066B")), text);
}

void TestAngleText::incidentText_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("text");

    // The field's text is expected back character for character, never parsed and rewritten: "030"
    // keeps its zero, and " 30" leaves two spaces after the colon.
    QTest::newRow("digits") << QByteArray("30") << QByteArray("incident: 30 °");
    QTest::newRow("leading space kept") << QByteArray(" 30") << QByteArray("incident:  30 °");
    QTest::newRow("plus sign kept") << QByteArray("+30") << QByteArray("incident: +30 °");
    QTest::newRow("leading zero kept") << QByteArray("030") << QByteArray("incident: 030 °");
    QTest::newRow("hexadecimal kept") << QByteArray("-$1E") << QByteArray("incident: -$1E °");
}

void TestAngleText::incidentText()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, text);

    QCOMPARE(bytes(optics::incidentText(view(field))), text);
}

// Supplies a main without an application object, since these tests only call functions on text and
// numbers.
QTEST_APPLESS_MAIN(TestAngleText)

#include "tst_angletext.moc"
