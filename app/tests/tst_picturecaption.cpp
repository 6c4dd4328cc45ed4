// SPDX-License-Identifier: GPL-3.0-or-later
// The caption's words for the window's parameters, in the program's own
// language (French, untranslated here).
#include "app/picturecaption.h"

#include <QTest>

using Page = CaptionParameters::Page;

// Lets QVariant carry the struct, which addColumn and QFETCH below need. The macro must stand
// outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(CaptionParameters)

namespace {

// The base that the rows alter one field at a time. Order, quantity and source are left at the
// struct's own defaults, and the expected texts rest on those: order 1, Déviation, and the
// wavelengths instead of a lamp.
CaptionParameters atStart(Page page)
{
    CaptionParameters parameters;
    parameters.page = page;
    parameters.incidence = QStringLiteral("30");
    parameters.wavelengths = {QStringLiteral("450"), QStringLiteral("550"), QStringLiteral("700")};
    parameters.lineDensity = QStringLiteral("1200");
    return parameters;
}

}

class TestPictureCaption : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captions_data();
    void captions();
};

void TestPictureCaption::captions_data()
{
    QTest::addColumn<CaptionParameters>("parameters");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("table");
    // A table's caption names neither page nor incidence, so one text serves the reflection and
    // the chart rows alike.
    const QString startTable = QStringLiteral("λ = 450, 550, 700 nm · 1200 traits/mm · ordre 1 · Déviation");

    QTest::newRow("reflection at the start") << atStart(Page::Reflection)
        << "Réflexion · α = 30° · 1200 traits/mm · ordre 1 · λ = 450, 550, 700 nm · Déviation" << startTable;

    CaptionParameters lesson = atStart(Page::Transmission);
    lesson.incidence = QStringLiteral("45");
    lesson.lineDensity = QStringLiteral("600");
    lesson.order = -2;
    // Only the picture's caption says "tous les ordres"; the table's, for the same parameters,
    // gives order -2 alone.
    lesson.allOrders = true;
    lesson.quantity = optics::Quantity::DiffractionAngle;
    QTest::newRow("transmission, order -2, all orders, the angle")
        << lesson
        << "Transmission · α = 45° · 600 traits/mm · ordre -2 · tous les ordres · λ = 450, 550, 700 nm · "
           "Angle de diffraction"
        << "λ = 450, 550, 700 nm · 600 traits/mm · ordre -2 · Angle de diffraction";

    CaptionParameters chart = atStart(Page::Chart);
    chart.allOrders = true;
    QTest::newRow("the chart sweeps every angle, marks α and draws one order")
        << chart
        << "Graphique · α de 0 à 90°, repère à 30° · 1200 traits/mm · ordre 1 · λ = 450, 550, 700 nm · Déviation"
        << startTable;
    // The second character is the letter O, not a zero. The chart then drops its marker phrase
    // whole, where a tab's caption would put a question mark.
    chart.incidence = QStringLiteral("3O");
    QTest::newRow("the chart marks no angle that does not parse")
        << chart << "Graphique · α de 0 à 90° · 1200 traits/mm · ordre 1 · λ = 450, 550, 700 nm · Déviation"
        << startTable;

    CaptionParameters typed = atStart(Page::Reflection);
    // The leading spaces go, but the sign and the zero stay: "+030", not 30. A negative wavelength
    // is kept too, since the caption asks whether a value parses, not whether it makes sense.
    typed.incidence = QStringLiteral("  +030");
    typed.wavelengths = {QStringLiteral("0450"), QStringLiteral("$226"), QStringLiteral("-700")};
    QTest::newRow("values as typed where they parse, leading spaces left out")
        << typed << "Réflexion · α = +030° · 1200 traits/mm · ordre 1 · λ = 0450, $226, -700 nm · Déviation"
        << "λ = 0450, $226, -700 nm · 1200 traits/mm · ordre 1 · Déviation";

    // A value that does not parse becomes "?" in its own place, so the second and third
    // wavelengths stay second and third and the units remain.
    CaptionParameters unread = atStart(Page::Reflection);
    unread.incidence = QStringLiteral("abc");
    unread.wavelengths = {QStringLiteral("450"), QString(), QStringLiteral("5.5")};
    unread.lineDensity = QStringLiteral("99999999999");
    QTest::newRow("what does not parse is not a value: letters, empty, decimals, too large")
        << unread << "Réflexion · α = ?° · ? traits/mm · ordre 1 · λ = 450, ?, ? nm · Déviation"
        << "λ = 450, ?, ? nm · ? traits/mm · ordre 1 · Déviation";
    // Streaming a row copies the struct, so changing it now leaves the row above alone. The
    // wavelengths carry over, hence the same "450, ?, ?".
    unread.incidence = QStringLiteral("30 ");
    unread.lineDensity = QStringLiteral("12 00");
    QTest::newRow("spaces after or inside a number") << unread
        << "Réflexion · α = ?° · ? traits/mm · ordre 1 · λ = 450, ?, ? nm · Déviation"
        << "λ = 450, ?, ? nm · ? traits/mm · ordre 1 · Déviation";

    // A lamp or white light stands for the fields, whatever they hold.
    CaptionParameters mercury = atStart(Page::Reflection);
    mercury.source = optics::LightSource::Mercury;
    // Set by the row itself, so 404,66 does not hang on the machine's locale.
    mercury.decimalSeparator = QStringLiteral(",");
    mercury.wavelengths = {QStringLiteral("abc"), QString(), QStringLiteral("700")};
    QTest::newRow("a mercury lamp, its lines with the user's separator")
        << mercury << "Réflexion · α = 30° · 1200 traits/mm · ordre 1 · Lampe à mercure (6 raies de 404,66 à "
                      "579,07 nm) · Déviation"
        << "Lampe à mercure (6 raies de 404,66 à 579,07 nm) · 1200 traits/mm · ordre 1 · Déviation";
    CaptionParameters sodium = atStart(Page::Chart);
    sodium.source = optics::LightSource::Sodium;
    sodium.decimalSeparator = QStringLiteral(".");
    QTest::newRow("the sodium doublet on the chart, a point for separator")
        << sodium
        << "Graphique · α de 0 à 90°, repère à 30° · 1200 traits/mm · ordre 1 · Lampe à sodium (raies de 589 et "
           "589.59 nm) · Déviation"
        << "Lampe à sodium (raies de 589 et 589.59 nm) · 1200 traits/mm · ordre 1 · Déviation";
    // Copies the lesson for its order, density and quantity; the light takes the place of the
    // wavelengths and nothing else in the text moves.
    CaptionParameters white = lesson;
    white.source = optics::LightSource::WhiteLight;
    QTest::newRow("white light, all orders")
        << white
        << "Transmission · α = 45° · 600 traits/mm · ordre -2 · tous les ordres · Lumière blanche (380 à 780 nm) · "
           "Angle de diffraction"
        << "Lumière blanche (380 à 780 nm) · 600 traits/mm · ordre -2 · Angle de diffraction";
}

// Runs once per row. QCOMPARE returns at the first mismatch, so a wrong picture caption hides the
// table's result.
void TestPictureCaption::captions()
{
    QFETCH(CaptionParameters, parameters);
    QFETCH(QString, picture);
    QFETCH(QString, table);
    QCOMPARE(pictureCaption(parameters), picture);
    QCOMPARE(tableCaption(parameters), table);
}

// No application object is made and no translator installed, which is why the expected words are
// the source's French.
QTEST_APPLESS_MAIN(TestPictureCaption)
#include "tst_picturecaption.moc"
