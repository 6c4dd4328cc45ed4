// SPDX-License-Identifier: GPL-3.0-or-later
// Set-ups in the window: a file opened shows what typing its values shows,
// labels, curves and reports alike; a file that is not a set-up is refused
// with one report and changes nothing; a save writes the window's values,
// whole; the recent set-ups and the defaults in the Fichier menu.
#include "buildform.h"

#include "tests/support/dialoganswers.h"
#include "tests/support/guitestmain.h"
#include "tests/support/reportspy.h"

#include "app/appsettings.h"
#include "app/setupfile.h"
#include "widgets/tapplication.h"
#include "widgets/tbutton.h"
#include "widgets/tchart.h"
#include "widgets/tcheckbox.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/timage.h"
#include "widgets/tlabel.h"
#include "widgets/tlineseries.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>

#include <cstring>
#include <sys/stat.h>

using namespace widgets;

Q_DECLARE_METATYPE(Setup)

namespace {

// What the user sees of the window that a set-up could change.
struct Shown
{
    QImage reflection;
    QImage transmission;
    QStringList labels;
    QStringList points;
    QStringList titles;
    QStringList fields;
    int page;
    bool operator==(const Shown &) const = default;
};

Shown shownOf(const TForm1 &form)
{
    const auto bitmap = [](const TImage *drawing) {
        return drawing->existingCanvas() ? drawing->existingCanvas()->bitmap() : QImage();
    };
    Shown shown{bitmap(form.pic),
                bitmap(form.pic2),
                {},
                {},
                {form.Chart1->title(), form.Chart1->titleSecondLine(), form.Chart1->leftAxisTitle()},
                {},
                form.PageControl1->tabBar()->currentIndex()};
    for (const RayPage &tab : {std::cref(form.reflectionTab()), std::cref(form.transmissionTab())}) {
        // An empty label shows nothing, wherever an earlier diagram left it.
        for (const TLabel *label : tab.rayLabels)
            shown.labels << (label->caption().isEmpty()
                                 ? QString()
                                 : QStringLiteral("%1@%2,%3").arg(label->caption()).arg(label->x()).arg(label->y()));
        shown.labels << tab.incidentLabel->caption();
        for (const TEdit *field : tab.fields())
            shown.fields << field->text();
        shown.fields << QString::number(tab.order->value()) << QString::number(tab.allOrders->isChecked())
                     << QString::number(tab.deviation->isChecked()) << tab.source->currentText()
                     << QString::number(tab.wavelengths[0]->isEnabled());
    }
    shown.fields << QString::number(form.findChild<QAction *>(QStringLiteral("trueColoursAction"))->isChecked());
    for (const TLineSeries *curve : form.chartTab().series) {
        for (const QPointF &point : curve->points())
            shown.points << QStringLiteral("%1 %2").arg(point.x()).arg(point.y(), 0, 'g', 9);
    }
    return shown;
}

// As a paste: the filter lets no letter be typed.
void type(TEdit *field, const QString &text)
{
    field->selectAll();
    field->insert(text);
}

void clickRadio(TRadioButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// A user setting the values by hand: each tab's fields, the shared choices
// on the reflection tab, each tab's angle, then each tab's Calc, whose
// reports alone the spy keeps, and the page.
void typeSetup(TForm1 &form, const Setup &setup, ReportSpy &spy)
{
    const std::array tabs{&form.reflectionTab(), &form.transmissionTab()};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        form.PageControl1->setActivePage(tabs[i]->page);
        for (std::size_t ray = 0; ray < optics::rayCount; ++ray)
            type(tabs[i]->wavelengths[ray], setup.tabs[i].wavelengths[ray]);
        type(tabs[i]->lineDensity, setup.tabs[i].lineDensity);
    }
    form.PageControl1->setActivePage(form.TabSheet1);
    clickRadio(setup.quantity == optics::Quantity::Deviation ? form.optdev : form.optdisp);
    form.ordre->setValue(setup.order);
    if (form.tousordres->isChecked() != setup.allOrders)
        QTest::mouseClick(form.tousordres, Qt::LeftButton, {}, QPoint(8, form.tousordres->height() / 2));
    const auto source = std::find(std::begin(optics::sources), std::end(optics::sources), setup.source);
    form.reflectionTab().source->setCurrentIndex(int(source - std::begin(optics::sources)));
    QAction *colours = form.findChild<QAction *>(QStringLiteral("trueColoursAction"));
    if (colours->isChecked() != setup.trueColours)
        colours->trigger();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        form.PageControl1->setActivePage(tabs[i]->page);
        type(tabs[i]->incidence, setup.tabs[i].incidence);
    }
    spy.clear();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        form.PageControl1->setActivePage(tabs[i]->page);
        QTest::mouseClick(tabs[i]->calc, Qt::LeftButton);
    }
    form.PageControl1->tabBar()->setCurrentIndex(int(setup.page));
}

Setup withFields(Setup setup, const QString &wavelength, const QString &density)
{
    for (SetupTab &tab : setup.tabs) {
        tab.wavelengths[1] = wavelength;
        tab.lineDensity = density;
    }
    return setup;
}

void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray bytesOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QAction *action(const TForm1 &form, const char *name)
{
    return form.findChild<QAction *>(QLatin1String(name));
}

}

class TestSetupFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void openingShowsWhatTypingShows_data();
    void openingShowsWhatTypingShows();
    void openedTabNeverShownKeepsItsAngle();
    void badFileIsRefusedAndChangesNothing_data();
    void badFileIsRefusedAndChangesNothing();
    void notAFileToReadIsRefused_data();
    void notAFileToReadIsRefused();
    void savedFileReadsBack();
    void recentSetupsMenu();
    void defaultsGoBackToTheStart();
    void viewColoursStayUnlessNamed();
    void menuEntriesAreNamedAndKeyed();

private:
    QString path(const QString &name) const { return m_folder->filePath(name); }
    // Through the Fichier menu's dialog, as a user opens it.
    void openThroughDialog(TForm1 &form, const QString &fileName);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QTemporaryDir> m_config;
};

void TestSetupFile::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid() && m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
}

void TestSetupFile::cleanup()
{
    qunsetenv("XDG_CONFIG_HOME");
    m_folder.reset();
    m_config.reset();
}

void TestSetupFile::openThroughDialog(TForm1 &form, const QString &fileName)
{
    checks::answerSaveDialog(fileName, setupFilter());
    action(form, "openSetupAction")->trigger();
}

void TestSetupFile::openingShowsWhatTypingShows_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<bool>("reported");
    const Setup defaults = buildFormWithChart()->startingValues();
    QTest::newRow("the defaults") << defaults << false;
    Setup lesson = withFields(defaults, QStringLiteral("550"), QStringLiteral("600"));
    lesson.tabs[0].incidence = QStringLiteral("45");
    lesson.tabs[1].incidence = QStringLiteral("45");
    lesson.order = -2;
    lesson.quantity = optics::Quantity::DiffractionAngle;
    lesson.page = SetupPage::Transmission;
    // Its red ray leaves no reflection grating.
    QTest::newRow("45 degrees, 600 lines, order -2, angle, transmission") << lesson << true;
    Setup each = lesson;
    each.tabs[1].incidence = QStringLiteral("20");
    each.order = 2;
    each.allOrders = true;
    each.page = SetupPage::Chart;
    QTest::newRow("each tab its angle, order 2, all orders, the chart") << each << false;
    QTest::newRow("a wavelength of letters")
        << withFields(defaults, QStringLiteral("abc"), QStringLiteral("1200")) << true;
    QTest::newRow("an empty line density") << withFields(lesson, QStringLiteral("550"), QString()) << true;
    Setup mercury = lesson;
    mercury.source = optics::LightSource::Mercury;
    mercury.order = 1;
    mercury.page = SetupPage::Reflection;
    QTest::newRow("a mercury lamp, 600 lines, on reflection") << mercury << false;
    Setup white = each;
    white.source = optics::LightSource::WhiteLight;
    white.trueColours = true;
    QTest::newRow("white light in true colours, all orders, the chart") << white << false;
    Setup hydrogen = defaults;
    hydrogen.source = optics::LightSource::Hydrogen;
    hydrogen.trueColours = true;
    hydrogen.order = -1;
    hydrogen.page = SetupPage::Transmission;
    QTest::newRow("a hydrogen lamp in true colours, order -1, transmission") << hydrogen << false;
    Setup noRay = defaults;
    noRay.order = 3;
    QTest::newRow("no ray in the third order") << noRay << true;
}

void TestSetupFile::openingShowsWhatTypingShows()
{
    QFETCH(Setup, setup);
    QFETCH(bool, reported);
    const QString file = path(QStringLiteral("lesson.talvin"));
    writeSetupFile(file, setup);

    // Both made before either changes the remembered view.
    const auto typed = buildFormWithChart();
    const auto opened = buildFormWithChart();
    typed->show();
    ReportSpy typing;
    typeSetup(*typed, setup, typing);

    opened->show();
    ReportSpy opening;
    openThroughDialog(*opened, file);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QVERIFY(opened->setup() == setup);
    QVERIFY(typed->setup() == setup);
    const Shown a = shownOf(*opened), b = shownOf(*typed);
    QCOMPARE(a.labels, b.labels);
    QCOMPARE(a.points, b.points);
    QCOMPARE(a.titles, b.titles);
    QCOMPARE(a.fields, b.fields);
    QCOMPARE(a.page, b.page);
    QVERIFY(a.reflection == b.reflection);
    QVERIFY(a.transmission == b.transmission);
    QVERIFY(shownOf(*opened) == shownOf(*typed));
    // One file opened, one report at most: the first of the pages' Calcs.
    QCOMPARE(opening.texts(), typing.texts().mid(0, 1));
    QCOMPARE(opening.texts().size(), int(reported));
}

// A spin writes its position into its field when its tab is first shown:
// the angle opened is kept, not overwritten.
void TestSetupFile::openedTabNeverShownKeepsItsAngle()
{
    const auto form = buildFormWithChart();
    Setup setup = form->startingValues();
    setup.tabs[1].incidence = QStringLiteral("35");
    form->openSetup(setup);
    form->show();
    form->PageControl1->setActivePage(form->TabSheet3);
    QCOMPARE(form->alpha2txt->text(), QStringLiteral("35"));
    QVERIFY2(form->etikincident2->caption().contains(QStringLiteral("35")), qPrintable(form->etikincident2->caption()));
}

void TestSetupFile::badFileIsRefusedAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("fault");
    const QByteArray header("[Talvin]\nversion=1\n");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "ce n'est pas un fichier texte";
    QTest::newRow("truncated") << QByteArray("[Talv") << "ne commence pas par [Talvin]";
    QTest::newRow("a key with a wrong type") << header + "reflection.alpha=60\nallOrders=1\n"
                                             << "ligne 4 : allOrders : l'une des valeurs false, true";
    QTest::newRow("a version from the future")
        << QByteArray("[Talvin]\nversion=2\norder=2\n") << "ligne 2 : version 2, plus récente";
    QTest::newRow("a lamp, then colours that are no truth")
        << header + "source=mercury\ntrueColours=maybe\n"
        << "ligne 4 : trueColours : l'une des valeurs false, true";
    QTest::newRow("a key twice") << header + "order=2\norder=-10\n"
                                 << "ligne 4 : la clé « order » est déjà";
    QTest::newRow("a value out of range") << header + "reflection.alpha=60\norder=-10\n"
                                          << "ligne 4 : order : un nombre entier de -9 à 9";
    QTest::newRow("10 MB of text") << header + QByteArray("# ").repeated(5 * 1024 * 1024) << "plus de 64 Kio";
}

void TestSetupFile::badFileIsRefusedAndChangesNothing()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, fault);
    const QString file = path(QStringLiteral("bad.talvin"));
    writeFile(file, contents);
    const auto form = buildFormWithChart();
    form->show();
    const Setup before = form->setup();
    const Shown shown = shownOf(*form);
    ReportSpy spy;
    openThroughDialog(*form, file);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(spy.messages().size(), 1);
    const QString message = spy.messages().constFirst();
    QVERIFY2(message.startsWith(QStringLiteral("Impossible d'ouvrir la configuration '%1' : ").arg(file)),
             qPrintable(message));
    QVERIFY2(message.contains(fault), qPrintable(message));
    QVERIFY(form->setup() == before);
    QVERIFY(shownOf(*form) == shown);
    QVERIFY(::recentSetups().isEmpty());
}

void TestSetupFile::notAFileToReadIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fault");
    QTest::newRow("missing") << "missing" << QString::fromLocal8Bit(std::strerror(ENOENT));
    QTest::newRow("a folder") << "folder" << QString::fromLocal8Bit(std::strerror(EISDIR));
    // Opened without waiting for a writer, then refused.
    QTest::newRow("a FIFO") << "fifo"
                            << "ce n'est pas un fichier ordinaire";
}

void TestSetupFile::notAFileToReadIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, fault);
    const QString file = path(QStringLiteral("lesson.talvin"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(file));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    try {
        readSetupFile(file, Setup{});
        QFAIL("read");
    } catch (const SetupFileError &error) {
        QCOMPARE(QString::fromStdString(error.what()),
                 QStringLiteral("Impossible d'ouvrir la configuration '%1' : %2").arg(file, fault));
    }
}

void TestSetupFile::savedFileReadsBack()
{
    const auto form = buildFormWithChart();
    form->show();
    ReportSpy spy;
    form->PageControl1->setActivePage(form->TabSheet3);
    type(form->lambv2, QStringLiteral("a\nb") + QChar(0));
    // No ray in this order: reported as it is chosen.
    form->ordre->setValue(-4);
    QCOMPARE(spy.messages().size(), 1);
    spy.clear();
    const QString file = path(QStringLiteral("lesson.talvin"));
    writeFile(file, "the old lesson\n");
    {
        // Typed without its extension; the question is asked of the file
        // written.
        checks::SaveAnswers answers(path(QStringLiteral("lesson")), setupFilter(), QMessageBox::Yes);
        action(*form, "saveSetupAction")->trigger();
        QCOMPARE(answers.dialogsOpened(), 1);
        QCOMPARE(answers.questions().size(), 1);
        QVERIFY(answers.questions().constFirst().contains(file));
    }
    QVERIFY(spy.messages().isEmpty());
    QCOMPARE(bytesOf(file), writeSetup(form->setup()));
    QCOMPARE(::recentSetups(), QStringList{file});
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("lesson.talvin")});
    const auto other = buildFormWithChart();
    // The field that does not parse is reported as it is computed.
    TApplication::instance().runReported(
        [&other, &file]() { other->openSetup(readSetupFile(file, other->startingValues())); });
    QCOMPARE(spy.messages().size(), 1);
    QVERIFY(other->setup() == form->setup());
}

// The last five, the latest first, each once; one gone is dropped when
// chosen, and the user told.
void TestSetupFile::recentSetupsMenu()
{
    const auto form = buildFormWithChart();
    form->show();
    QMenu *menu = form->findChild<QMenu *>(QStringLiteral("recentSetupsMenu"));
    QVERIFY(menu);
    Q_EMIT menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 1);
    QVERIFY(!menu->actions().constFirst()->isEnabled());

    Setup setup = form->startingValues();
    QStringList files;
    for (int i = 0; i < 7; ++i) {
        files.prepend(path(QStringLiteral("lesson&%1.talvin").arg(i)));
        setup.tabs[0].incidence = QString::number(10 + i);
        writeSetupFile(files.constFirst(), setup);
        openThroughDialog(*form, files.constFirst());
        QTRY_VERIFY(!QApplication::activeModalWidget());
    }
    openThroughDialog(*form, files[2]);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    Q_EMIT menu->aboutToShow();
    const QStringList expected{files[2], files[0], files[1], files[3], files[4]};
    QCOMPARE(::recentSetups(), expected);
    QStringList texts;
    for (const QAction *entry : menu->actions())
        texts << entry->text();
    QCOMPARE(texts.size(), 5);
    QCOMPARE(texts[1], QStringLiteral("&2 ") + QString(files[0]).replace(u'&', QStringLiteral("&&")));

    menu->actions().at(3)->trigger();
    QCOMPARE(form->alphatxt->text(), QStringLiteral("13"));
    QFile::remove(files[1]);
    ReportSpy spy;
    Q_EMIT menu->aboutToShow();
    menu->actions().at(3)->trigger();
    QCOMPARE(spy.messages(), QStringList{QStringLiteral("La configuration '%1' n'existe plus : elle est retirée des "
                                                        "configurations récentes.")
                                             .arg(files[1])});
    QCOMPARE(form->alphatxt->text(), QStringLiteral("13"));
    QCOMPARE(::recentSetups(), (QStringList{files[3], files[2], files[0], files[4]}));
}

void TestSetupFile::defaultsGoBackToTheStart()
{
    const auto fresh = buildFormWithChart();
    fresh->show();
    const auto form = buildFormWithChart();
    form->show();
    Setup changed = withFields(form->startingValues(), QStringLiteral("abc"), QStringLiteral("600"));
    changed.order = 2;
    changed.allOrders = true;
    changed.quantity = optics::Quantity::DiffractionAngle;
    changed.tabs[0].incidence = QStringLiteral("50");
    {
        ReportSpy spy;
        TApplication::instance().runReported([&form, &changed]() { form->openSetup(changed); });
        QCOMPARE(spy.messages().size(), 1);
    }
    // A lamp traces nothing of the field that does not parse.
    form->transmissionTab().source->setCurrentIndex(6);
    ReportSpy spy;
    form->PageControl1->setActivePage(form->TabSheet3);
    fresh->PageControl1->setActivePage(fresh->TabSheet3);
    action(*form, "defaultsAction")->trigger();
    QVERIFY2(spy.texts().isEmpty(), qPrintable(spy.texts().join(u'|')));
    QVERIFY(form->setup() == fresh->setup());
    QVERIFY(shownOf(*form) == shownOf(*fresh));
}

// The colours are the view's: a file without the key and the defaults leave
// them as the user set them; a file that names them sets them.
void TestSetupFile::viewColoursStayUnlessNamed()
{
    const auto form = buildFormWithChart();
    form->show();
    QAction *colours = action(*form, "trueColoursAction");
    colours->trigger();
    QVERIFY(form->trueColours);
    const QString file = path(QStringLiteral("old.talvin"));
    writeFile(file, "[Talvin]\nversion=1\nsource=sodium\n");
    openThroughDialog(*form, file);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(form->setup().source, optics::LightSource::Sodium);
    QVERIFY(form->trueColours && colours->isChecked());
    action(*form, "defaultsAction")->trigger();
    QCOMPARE(form->setup().source, optics::LightSource::Fields);
    QVERIFY(form->trueColours && colours->isChecked());
    writeFile(file, "[Talvin]\nversion=1\ntrueColours=false\n");
    openThroughDialog(*form, file);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(!form->trueColours && !colours->isChecked());
    QVERIFY(!rememberedTrueColours());
}

// What a screen reader hears of the File menu: the set-up entries by their
// texts, the recent set-ups' submenu and its files by their paths, each
// with its key.
void TestSetupFile::menuEntriesAreNamedAndKeyed()
{
    const QString file = path(QStringLiteral("lesson.talvin"));
    rememberRecentSetup(file);
    const auto form = buildFormWithChart();
    form->show();
    const auto names = [](QWidget *menu) {
        QStringList heard;
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < read->childCount(); ++i)
            heard << read->child(i)->text(QAccessible::Name);
        return heard;
    };
    const QStringList entries = names(form->MainMenu1->actions().constFirst()->menu());
    for (const char *entry : {"Ouvrir une configuration…", "Configurations récentes", "Enregistrer la configuration…",
                              "Valeurs par défaut"})
        QVERIFY2(entries.contains(QString::fromUtf8(entry)), qPrintable(entries.join(u'|')));
    QCOMPARE(action(*form, "recentSetupsAction")->text(), QStringLiteral("Configurations &récentes"));
    QMenu *recent = form->findChild<QMenu *>(QStringLiteral("recentSetupsMenu"));
    Q_EMIT recent->aboutToShow();
    QCOMPARE(names(recent), QStringList{QStringLiteral("1 ") + file});
}

TALVIN_GUI_TEST_MAIN(TestSetupFile)
#include "tst_setupfile.moc"
