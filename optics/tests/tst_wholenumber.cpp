// SPDX-License-Identifier: GPL-3.0-or-later
#include "optics/errors.h"
#include "optics/gratingfields.h"
#include "optics/wholenumber.h"

#include <QByteArray>
#include <QTest>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// Checks the whole-number parser with texts it must accept, texts it must refuse and the wording
// of the refusal, then checks that storing the grating fields reports the right field. The tables
// hold QByteArray values, which can carry NULs and very long padding, and this helper passes them
// to the parser as views. A refusal is a ConversionError caught in the slot; if none is thrown,
// QFAIL ends the slot as failed.
std::string_view view(const QByteArray &text)
{
    // The size is passed along so that a NUL does not end the text. The view borrows the bytes, so
    // the array must outlive it.
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

}

class TestWholeNumber : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void emptyTextMessage();
    void gratingFieldsNameTheFieldThatFails();
};

void TestWholeNumber::accepted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<std::int32_t>("value");

    QTest::newRow("digits") << QByteArray("12") << 12;
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("one leading space") << QByteArray(" 12") << 12;
    QTest::newRow("many leading spaces") << QByteArray("     12") << 12;
    QTest::newRow("plus sign") << QByteArray("+5") << 5;
    QTest::newRow("minus sign") << QByteArray("-5") << -5;
    QTest::newRow("spaces before the sign") << QByteArray("  -5") << -5;
    QTest::newRow("leading zeros") << QByteArray("007") << 7;
    QTest::newRow("minus zero") << QByteArray("-0") << 0;
    // Padding adds nothing to the value, so the limit is on the magnitude and not on the number of
    // characters.
    QTest::newRow("long zero padding")
        << QByteArray("000000000000000000000000000000000000000012") << 12;
    QTest::newRow("long zero padding up to the most negative")
        << QByteArray("-000000000000000000000000000000002147483648")
        << std::int32_t{-2147483647 - 1};
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647;
    // The negative side reaches one further than the positive: 2147483648 is accepted with a minus
    // and refused without.
    QTest::newRow("most negative") << QByteArray("-2147483648") << std::int32_t{-2147483647 - 1};

    QTest::newRow("dollar prefix") << QByteArray("$1F") << 31;
    QTest::newRow("0x prefix") << QByteArray("0x1F") << 31;
    QTest::newRow("0X prefix") << QByteArray("0X1F") << 31;
    QTest::newRow("x prefix") << QByteArray("x1F") << 31;
    QTest::newRow("X prefix") << QByteArray("X1F") << 31;
    QTest::newRow("hex digits in both cases") << QByteArray("$aBcD") << 0xABCD;
    QTest::newRow("hex zero") << QByteArray("0x0") << 0;
    // The order is fixed: spaces, then the sign, then the prefix, then the digits.
    QTest::newRow("hex after spaces and sign") << QByteArray("  -x1F") << -31;
    QTest::newRow("minus hex") << QByteArray("-$10") << -16;
    QTest::newRow("plus hex") << QByteArray("+$10") << 16;
    // Hexadecimal digits give a bit pattern, not a magnitude, so eight F digits are -1 although
    // 4294967295 in decimal would be refused.
    QTest::newRow("all ones is minus one") << QByteArray("$FFFFFFFF") << -1;
    // The negation is modulo 2^32: 0 - 0xFFFFFFFF leaves 1.
    QTest::newRow("negated all ones is one") << QByteArray("-$FFFFFFFF") << 1;
    QTest::newRow("largest hex") << QByteArray("$7FFFFFFF") << 2147483647;
    QTest::newRow("top bit alone is negative")
        << QByteArray("$80000000") << std::int32_t{-2147483647 - 1};
    // 0 - 0x80000000 is 0x80000000 again, so the sign changes nothing here.
    QTest::newRow("negated top bit wraps to itself")
        << QByteArray("-$80000000") << std::int32_t{-2147483647 - 1};
    QTest::newRow("eight significant digits") << QByteArray("$10000000") << 0x10000000;
    // After the zero and seven F digits the pattern is 0x0FFFFFFF, the largest that still has room
    // for one more digit; the last F makes it 0xFFFFFFFF.
    QTest::newRow("ninth digit after a leading zero") << QByteArray("$0FFFFFFFF") << -1;
    // Same boundary with a final 0: the pattern becomes 0xFFFFFFF0, which is -16.
    QTest::newRow("ninth digit after 0FFFFFFF") << QByteArray("$0FFFFFFF0") << -16;
    QTest::newRow("many leading hex zeros")
        << QByteArray("$000000000000000000000000000000001F") << 31;
    // 40,000 is more than a signed 16-bit count can hold, so the length itself is under test in
    // these rows.
    QTest::newRow("40,000 zeros then 5") << QByteArray(40000, '0') + '5' << 5;
    QTest::newRow("40,000 spaces then 5") << QByteArray(40000, ' ') + '5' << 5;
    QTest::newRow("a million spaces, a sign, a million zeros, then hex")
        << QByteArray(1000000, ' ') + "-$" + QByteArray(1000000, '0') + "1F" << -31;
}

void TestWholeNumber::accepted()
{
    QFETCH(QByteArray, text);
    QFETCH(std::int32_t, value);

    QCOMPARE(optics::parseWholeNumber(view(text)), value);
}

void TestWholeNumber::rejected_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("spaces only") << QByteArray("   ");
    // Spaces are skipped at the front only; after the digits a space is one more character that is
    // not a digit.
    QTest::newRow("trailing space") << QByteArray("12 ");
    QTest::newRow("spaces on both sides") << QByteArray(" 12 ");
    // Other white space is not skipped, not even at the front.
    QTest::newRow("leading tab") << QByteArray("\t12");
    QTest::newRow("trailing tab") << QByteArray("12\t");
    QTest::newRow("leading newline") << QByteArray("\n12");
    QTest::newRow("space inside the digits") << QByteArray("1 2");
    QTest::newRow("lone minus") << QByteArray("-");
    QTest::newRow("lone plus") << QByteArray("+");
    QTest::newRow("two signs") << QByteArray("+-5");
    QTest::newRow("doubled minus") << QByteArray("--5");
    QTest::newRow("space between sign and digits") << QByteArray("- 12");
    QTest::newRow("sign after the digits") << QByteArray("12-");
    QTest::newRow("decimal point") << QByteArray("450.5");
    QTest::newRow("trailing point") << QByteArray("450.");
    QTest::newRow("leading point") << QByteArray(".5");
    QTest::newRow("decimal comma") << QByteArray("450,5");
    // The digits of a number in exponent form are not enough: the letter ends the parse, even
    // though 1000 would be a whole number.
    QTest::newRow("exponent") << QByteArray("1e3");
    QTest::newRow("capital exponent with sign") << QByteArray("1E+3");
    QTest::newRow("letter after digits") << QByteArray("12a");
    QTest::newRow("letter before digits") << QByteArray("a12");
    QTest::newRow("hex digits without prefix") << QByteArray("1F");
    // The magnitude equals the limit, which is allowed only after a minus.
    QTest::newRow("just above the largest") << QByteArray("2147483648");
    QTest::newRow("just below the most negative") << QByteArray("-2147483649");
    // The magnitude is kept in 64 bits, so 4294967296 is seen as too large instead of wrapping to
    // an acceptable 0.
    QTest::newRow("2 to the 32 wraps to zero in 32 bits") << QByteArray("4294967296");
    // Refused at the tenth digit, when the magnitude passes the limit, so even the 64-bit value
    // cannot overflow.
    QTest::newRow("far beyond 64 bits") << QByteArray("99999999999999999999999999");
    QTest::newRow("long zero padding beyond the largest")
        << QByteArray("000000000000000000000000000000002147483648");

    QTest::newRow("lone dollar") << QByteArray("$");
    QTest::newRow("lone x") << QByteArray("x");
    QTest::newRow("lone X") << QByteArray("X");
    QTest::newRow("lone 0x") << QByteArray("0x");
    QTest::newRow("lone 0X") << QByteArray("0X");
    QTest::newRow("minus and prefix only") << QByteArray("-$");
    QTest::newRow("space after the prefix") << QByteArray("$ 1F");
    QTest::newRow("sign after the prefix") << QByteArray("$-1");
    // One prefix is removed, and the x that follows the 0 is then not a hexadecimal digit.
    QTest::newRow("two prefixes") << QByteArray("$0x1F");
    // The text starts with "00", which is no prefix, so it is read as decimal and fails at the x.
    QTest::newRow("zeros before the prefix") << QByteArray("00x1F");
    QTest::newRow("not a hex digit") << QByteArray("0x1G");
    QTest::newRow("hex trailing space") << QByteArray("$1F ");
    // After eight digits the pattern is 0x10000000, with no room left, so the ninth is refused
    // even though it is a 0.
    QTest::newRow("nine significant digits") << QByteArray("$100000000");
    QTest::newRow("nine significant F digits") << QByteArray("$FFFFFFFFF");
    QTest::newRow("nine digits after leading zeros") << QByteArray("$000123456789");
    QTest::newRow("sixteen significant digits") << QByteArray("$1000000000000000");

    // The escape takes exactly four hexadecimal digits, so the 12 after it is ordinary text.
    // Characters outside ASCII arrive as several bytes, none of them a digit.
    QTest::newRow("non-breaking space before digits") << QByteArray("\u00A012");
    QTest::newRow("degree sign after digits") << QByteArray("12\u00B0");
    QTest::newRow("arabic-indic digits") << QByteArray("\u0661\u0662");
    QTest::newRow("accented word") << QByteArray("douzième");
    // The literal is in two pieces because "\03" would be read as a single octal escape. The
    // length is given because the constructor would otherwise stop at the NUL.
    QTest::newRow("NUL inside the digits") << QByteArray("12\0" "3", 4);
    QTest::newRow("NUL before the digits") << QByteArray("\0" "12", 3);
    QTest::newRow("NUL after the digits") << QByteArray("12\0", 3);
    QTest::newRow("40,000 zeros then a letter") << QByteArray(40000, '0') + 'a';
}

void TestWholeNumber::rejected()
{
    QFETCH(QByteArray, text);

    try {
        const std::int32_t value = optics::parseWholeNumber(view(text));
        QFAIL(qPrintable(QStringLiteral("accepted as %1").arg(value)));
    } catch (const optics::ConversionError &error) {
        // The text stands in the message byte for byte, spaces and NULs and all.
        const std::string_view message = error.message();
        // Built from pointer and size, since reading the message as a C string would cut it at the
        // first NUL.
        QCOMPARE(QByteArray(message.data(), static_cast<qsizetype>(message.size())),
                 "'" + text + "' n'est pas une valeur entière correcte");
    }
}

void TestWholeNumber::emptyTextMessage()
{
    try {
        optics::parseWholeNumber("");
        QFAIL("the empty text was accepted");
    } catch (const optics::ConversionError &error) {
        // With no NUL in the text, what() shows the whole message; nothing stands between the
        // quotes.
        QCOMPARE(QByteArray(error.what()), QByteArray("'' n'est pas une valeur entière correcte"));
    }
}

// The first field that does not parse is named, with its text; a parse on
// its own names none.
void TestWholeNumber::gratingFieldsNameTheFieldThatFails()
{
    using optics::Field;
    const std::array<std::string_view, 4> good = {"1200", "450", "550", "700"};
    // In the same order as the texts, so one index picks both the text that is spoilt and the
    // field that must be named.
    const std::array<Field, 4> fields = {Field::LineDensity, Field::BlueWavelength, Field::GreenWavelength,
                                         Field::RedWavelength};
    // With failing at 1 the texts are "1200", "5.5", "x", "700", and the error must name the blue
    // wavelength with "5.5". In the last round there is no later field to spoil.
    for (std::size_t failing = 0; failing < good.size(); ++failing) {
        std::array<std::string_view, 4> texts = good;
        texts[failing] = "5.5";
        // A later field that does not parse either is never reached.
        if (failing + 1 < texts.size())
            texts[failing + 1] = "x";
        // A fresh state each round, so nothing stored before one failure carries over into the
        // next.
        optics::CalcState state;
        try {
            optics::storeGratingFields(state, texts[0], {texts[1], texts[2], texts[3]});
            QFAIL("every field was accepted");
        } catch (const optics::ConversionError &error) {
            // The expected field is wrapped in an optional because QCOMPARE wants the same type on
            // both sides.
            QCOMPARE(error.field(), std::optional<Field>(fields[failing]));
            QCOMPARE(error.fieldText(), std::string_view("5.5"));
        }
    }
    try {
        optics::parseWholeNumber("x");
        QFAIL("x was accepted");
    } catch (const optics::ConversionError &error) {
        // No field was passed to the parser, so its default, an empty optional, must come through
        // in the error.
        QVERIFY(!error.field());
    }
}

QTEST_APPLESS_MAIN(TestWholeNumber)

#include "tst_wholenumber.moc"
