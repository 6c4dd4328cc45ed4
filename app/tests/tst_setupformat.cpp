// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up file's text: what is written reads back the same, whatever the
// fields hold; a file written by hand reads as its lines say; a text that is
// not a set-up is refused with its first fault.
#include "app/setupformat.h"

#include <QTest>

Q_DECLARE_METATYPE(Setup)

namespace {

Setup withFields(const QString &text)
{
    Setup setup;
    for (SetupTab &tab : setup.tabs) {
        tab.incidence = text;
        tab.wavelengths.fill(text);
        tab.lineDensity = text;
    }
    return setup;
}

Setup sample()
{
    Setup setup = withFields(QStringLiteral("12"));
    setup.tabs[0].incidence = QStringLiteral("45");
    setup.tabs[1].wavelengths[0] = QStringLiteral("abc");
    setup.quantity = optics::Quantity::DiffractionAngle;
    setup.order = -2;
    setup.allOrders = true;
    setup.source = optics::LightSource::Mercury;
    setup.trueColours = true;
    setup.page = SetupPage::Transmission;
    return setup;
}

QByteArray header()
{
    return "[Talvin]\nversion=1\n";
}

}

class TestSetupFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenReadsBack_data();
    void writtenReadsBack();
    void writtenIsLineBased();
    void handWritten_data();
    void handWritten();
    void refused_data();
    void refused();
};

void TestSetupFormat::writtenReadsBack_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::newRow("the defaults") << Setup{};
    QTest::newRow("every choice changed") << sample();
    for (const optics::LightSource source : optics::sources) {
        Setup lit;
        lit.source = source;
        QTest::addRow("light source %d", int(source)) << lit;
    }
    QTest::newRow("letters") << withFields(QStringLiteral("abc"));
    QTest::newRow("empty fields") << withFields(QString());
    QTest::newRow("a newline, a carriage return, a tab") << withFields(QStringLiteral("1\n2\r3\t4"));
    QTest::newRow("a NUL and DEL") << withFields(QStringLiteral("4") + QChar(0) + QStringLiteral("5\x7f"));
    QTest::newRow("spaces at both ends and inside") << withFields(QStringLiteral("  4 5  "));
    QTest::newRow("backslashes and escapes typed") << withFields(QStringLiteral("\\x41\\\\n\\"));
    QTest::newRow("a comment's and a group's marks") << withFields(QStringLiteral("#[Talvin]=;"));
    QTest::newRow("beyond ASCII") << withFields(QStringLiteral("λ 450 nm · 𝛼") + QChar(0x2028) + QChar(0xa0));
}

void TestSetupFormat::writtenReadsBack()
{
    QFETCH(Setup, setup);
    const QByteArray written = writeSetup(setup);
    const auto read = readSetup(written, sample());
    QVERIFY2(read.index() == 0, qPrintable(read.index() == 1 ? std::get<1>(read) : QString()));
    QVERIFY(std::get<0>(read) == setup);
    // Written again, the same bytes: nothing drifts through a round trip.
    QCOMPARE(writeSetup(std::get<0>(read)), written);
}

// One key a line, the whole file printable: a field's newline or NUL never
// breaks a line or makes the file binary.
void TestSetupFormat::writtenIsLineBased()
{
    Setup setup = withFields(QStringLiteral("a\nb") + QChar(0));
    const QByteArray written = writeSetup(setup);
    QVERIFY(written.startsWith(header()));
    QCOMPARE(written.count('\n'), 8 + 2 * qsizetype(optics::rayCount + 2));
    for (const char byte : written)
        QVERIFY(byte == '\n' || uchar(byte) >= 0x20);
    QVERIFY(written.contains("\nreflection.alpha=a\\x0Ab\\x00\n"));
    QVERIFY(written.contains("\norder=1\n"));
    QVERIFY(written.contains("\nsource=fields\ntrueColours=false\n"));
}

void TestSetupFormat::handWritten_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Setup>("expected");
    Setup alpha = sample();
    alpha.tabs[0].incidence = QStringLiteral("30");
    QTest::newRow("one key, the others kept") << header() + "reflection.alpha=30\n" << alpha;
    QTest::newRow("spaces, tabs, CR LF, a BOM, no final newline")
        << QByteArray("\xEF\xBB\xBF  [ Talvin ] \r\n\tversion = 1\r\n reflection.alpha\t=  30 ") << alpha;
    QTest::newRow("comments and blank lines")
        << QByteArray("# my lesson\n\n[Talvin]\n; first\nversion=1\n\n# reflection.alpha=10\nreflection.alpha=30\n")
        << alpha;
    QTest::newRow("unknown keys and other groups ignored")
        << header() + "lens=convex\nreflection.alpha=30\n[Other]\nreflection.alpha=99\norder=x\n"
        << alpha;
    Setup chart = sample();
    chart.page = SetupPage::Chart;
    chart.order = 9;
    chart.allOrders = false;
    chart.quantity = optics::Quantity::Deviation;
    QTest::newRow("the choices") << header() + "page=chart\norder=9\nallOrders=false\nquantity=deviation\n" << chart;
    Setup lit = sample();
    lit.source = optics::LightSource::WhiteLight;
    lit.trueColours = false;
    QTest::newRow("white light, no true colours") << header() + "source=white\ntrueColours=false\n" << lit;
    lit.source = optics::LightSource::Neon;
    QTest::newRow("a lamp") << header() + "trueColours=false\nsource = neon\n" << lit;
    Setup escaped = sample();
    escaped.tabs[1].lineDensity = QStringLiteral(" 6\n0\\");
    QTest::newRow("escapes in either case") << header() + "transmission.density=\\x206\\x0a0\\\\\n" << escaped;
    QTest::newRow("version and key order free") << QByteArray("[Talvin]\nreflection.alpha=30\nversion=1\n") << alpha;
}

void TestSetupFormat::handWritten()
{
    QFETCH(QByteArray, text);
    QFETCH(Setup, expected);
    const auto read = readSetup(text, sample());
    QVERIFY2(read.index() == 0, qPrintable(read.index() == 1 ? std::get<1>(read) : QString()));
    QVERIFY(std::get<0>(read) == expected);
}

void TestSetupFormat::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("fault");
    QTest::newRow("empty") << QByteArray() << "ne commence pas par [Talvin]";
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << "ce n'est pas un fichier texte";
    QTest::newRow("a NUL after the header") << header() + QByteArray("order=1\0", 8) << "ce n'est pas un fichier texte";
    QTest::newRow("not UTF-8") << header() + "reflection.alpha=\xe9\n"
                               << "ce n'est pas du texte en UTF-8";
    QTest::newRow("another program's INI") << QByteArray("[General]\nversion=1\n") << "ne commence pas par [Talvin]";
    QTest::newRow("a key before the group") << QByteArray("version=1\n[Talvin]\n") << "ne commence pas par [Talvin]";
    QTest::newRow("truncated in the group's name") << QByteArray("[Talv") << "ne commence pas par [Talvin]";
    QTest::newRow("truncated after the group") << QByteArray("[Talvin]\n") << "la clé « version » manque";
    QTest::newRow("truncated in an escape") << header() + "reflection.alpha=3\\x0"
                                            << "ligne 3 : reflection.alpha : « \\x0 »";
    QTest::newRow("a line of neither form") << header() + "order\n"
                                            << "ligne 3 : ni un groupe";
    QTest::newRow("an empty key") << header() + "=3\n"
                                  << "ligne 3 : ni un groupe";
    QTest::newRow("a key twice") << header() + "order=2\n\norder=3\n"
                                 << "ligne 5 : la clé « order » est déjà donnée ligne 3";
    QTest::newRow("a version from the future")
        << QByteArray("[Talvin]\norder=banana\nversion=2\n") << "ligne 3 : version 2, plus récente que la version 1";
    QTest::newRow("a version that is no number")
        << QByteArray("[Talvin]\nversion=1.0\n") << "ligne 2 : version : un nombre entier de 1 à";
    QTest::newRow("a version of zero") << QByteArray("[Talvin]\nversion=0\n") << "ligne 2 : version : un nombre entier";
    QTest::newRow("an order out of range") << header() + "order=10\n"
                                           << "ligne 3 : order : un nombre entier de -9 à 9 est attendu, non « 10 »";
    QTest::newRow("an order of another type") << header() + "order=deux\n"
                                              << "ligne 3 : order : un nombre entier";
    QTest::newRow("an order too long for a number") << header() + "order=00000000001\n"
                                                    << "ligne 3 : order : un nombre entier";
    QTest::newRow("all orders not a truth") << header() + "allOrders=yes\n"
                                            << "ligne 3 : allOrders : l'une des valeurs false, true est attendue";
    QTest::newRow("an unknown quantity") << header() + "quantity=Deviation\n"
                                         << "ligne 3 : quantity : l'une des valeurs deviation, angle";
    QTest::newRow("a source by its shown name")
        << header() + "source=Lampe à mercure\n"
        << "ligne 3 : source : l'une des valeurs fields, white, mercury, sodium, hydrogen, helium, neon est attendue, "
           "non « Lampe à mercure »";
    QTest::newRow("a source in capitals") << header() + "source=Mercury\n"
                                          << "ligne 3 : source : l'une des valeurs";
    QTest::newRow("true colours not a truth") << header() + "trueColours=on\n"
                                              << "ligne 3 : trueColours : l'une des valeurs false, true est attendue";
    QTest::newRow("an unknown page") << header() + "page=2\n"
                                     << "ligne 3 : page : l'une des valeurs reflection, chart, transmission";
    QTest::newRow("an unknown escape") << header() + "transmission.density=12\\n\n"
                                       << "ligne 3 : transmission.density : « \\n » n'est pas un échappement connu";
    QTest::newRow("an escape past ASCII") << header() + "transmission.density=\\xe9\n"
                                          << "ligne 3 : transmission.density : « \\xe9 »";
    QTest::newRow("a long value quoted short") << header() + "page=" + QByteArray(500, 'x') + "\n"
                                               << "non « " + QString(40, u'x') + QChar(0x2026) + " »";
    QTest::newRow("the first of two faults") << header() + "order=10\npage=2\n"
                                             << "ligne 3 : order";
}

void TestSetupFormat::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, fault);
    const auto read = readSetup(text, Setup{});
    QVERIFY(read.index() == 1);
    QVERIFY2(std::get<1>(read).contains(fault), qPrintable(std::get<1>(read)));
}

QTEST_GUILESS_MAIN(TestSetupFormat)
#include "tst_setupformat.moc"
