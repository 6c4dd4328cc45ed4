// SPDX-License-Identifier: GPL-3.0-or-later
// The window's set-ups: read from its controls, opened into them as a user
// would type them, saved to and opened from files, the recent ones listed.
#include "talvin1.h"

#include "appsettings.h"
#include "setupfile.h"

#include "chart/redraweach.h"
#include "pictures/filewriting.h"
#include "pictures/namedfiletypes.h"
#include "pictures/pagepicture.h"
#include "pictures/picturefile.h"
#include "pictures/savedialog.h"
#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/tcheckbox.h"
#include "widgets/tcombobox.h"
#include "widgets/tedit.h"
#include "widgets/tpagecontrol.h"
#include "widgets/tradiobutton.h"
#include "widgets/tspinedit.h"
#include "widgets/tupdown.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

QString setupText(const char *text)
{
    return QCoreApplication::translate("SetupMenu", text);
}

QString openTitle()
{
    return setupText(QT_TRANSLATE_NOOP("SetupMenu", "Ouvrir une configuration"));
}

// Where a set-up dialog opens: beside the latest set-up, else at home.
QString setupFolder()
{
    const QStringList recent = recentSetups();
    if (!recent.isEmpty() && QFileInfo(recent.constFirst()).absoluteDir().exists())
        return QFileInfo(recent.constFirst()).absolutePath();
    return QDir::homePath();
}

int sourceIndex(optics::LightSource source)
{
    return int(std::find(std::begin(optics::sources), std::end(optics::sources), source) - std::begin(optics::sources));
}

QString withSetupExtension(const QString &typed)
{
    const QString extension = QLatin1Char('.') + QLatin1String(setupExtension);
    return typed.endsWith(extension, Qt::CaseInsensitive) ? typed : typed + extension;
}

}

void TForm1::buildSetupMenu(QMenu *file)
{
    addMenuEntry(file, "openSetupAction", QT_TRANSLATE_NOOP("MainMenu", "Ouvrir une configuration…"),
                 {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this]() { onopensetup(this); });
    QMenu *recent = file->addMenu(setupText(QT_TRANSLATE_NOOP("SetupMenu", "Configurations &récentes")));
    recent->setObjectName(QStringLiteral("recentSetupsMenu"));
    recent->menuAction()->setObjectName(QStringLiteral("recentSetupsAction"));
    // Listed as the menu opens: another run may have changed the list.
    connect(recent, &QMenu::aboutToShow, this, [this, recent]() { fillRecentSetups(recent); });
    fillRecentSetups(recent);
    addMenuEntry(file, "saveSetupAction", QT_TRANSLATE_NOOP("MainMenu", "Enregistrer la configuration…"),
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [this]() { onsavesetup(this); });
    addMenuEntry(file, "defaultsAction", QT_TRANSLATE_NOOP("MainMenu", "Valeurs par défaut"), {},
                 [this]() { ondefaults(this); });
    file->addSeparator();
}

void TForm1::fillRecentSetups(QMenu *recent)
{
    recent->clear();
    const QStringList files = recentSetups();
    if (files.isEmpty()) {
        recent->addAction(setupText(QT_TRANSLATE_NOOP("SetupMenu", "Aucune configuration récente")))->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString shown = QDir::toNativeSeparators(files[i]);
        // The number is the entry's key; an "&" of the path is no key.
        QAction *entry = recent->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString(shown).replace(u'&', QStringLiteral("&&"))));
        entry->setObjectName(QStringLiteral("recentSetup%1").arg(i + 1));
        connect(entry, &QAction::triggered, this, [this, file = files[i]]() {
            widgets::TApplication::instance().runReported([this, &file]() { onopenrecent(file); });
        });
    }
}

Setup TForm1::setup() const
{
    Setup read;
    for (std::size_t i = 0; i < m_rayPages.size(); ++i) {
        const RayPage &tab = *m_rayPages[i];
        read.tabs[i].incidence = tab.incidence->text();
        for (std::size_t ray = 0; ray < optics::rayCount; ++ray)
            read.tabs[i].wavelengths[ray] = tab.wavelengths[ray]->text();
        read.tabs[i].lineDensity = tab.lineDensity->text();
    }
    const RayPage &reflection = reflectionTab();
    read.quantity =
        reflection.deviation->isChecked() ? optics::Quantity::Deviation : optics::Quantity::DiffractionAngle;
    read.order = reflection.order->value();
    read.allOrders = reflection.allOrders->isChecked();
    read.source = optics::sources[std::size_t(reflection.source->currentIndex())];
    read.trueColours = trueColours;
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i].sheet == PageControl1->activePage())
            read.page = SetupPage(i);
    }
    return read;
}

// In a user's order: each tab's fields typed first, so that every handler
// computes the new values; then the choices both tabs share, made on the
// reflection tab, and each tab's angle; then each tab's Calc; the page
// shown last. A handler only runs where its control changes, as a click on
// the checked button runs none. What the way there meets (an order without
// a ray at the old density) is not the set-up's: the Calcs, which compute
// the pages as they end, report, the first failure once both have run.
void TForm1::openSetup(const Setup &setup)
{
    for (std::size_t i = 0; i < m_rayPages.size(); ++i) {
        RayPage &tab = *m_rayPages[i];
        // A spin writes its position into its field when first shown: the
        // values opened are the user's, to be kept.
        tab.spin->keepFieldWhenShown();
        const SetupTab &values = setup.tabs[i];
        for (std::size_t ray = 0; ray < optics::rayCount; ++ray)
            tab.wavelengths[ray]->assignText(values.wavelengths[ray]);
        tab.lineDensity->assignText(values.lineDensity);
    }
    RayPage &reflection = *m_rayPages[0];
    std::vector<std::function<void()>> settle{
        [&reflection, &setup]() {
            (setup.quantity == optics::Quantity::Deviation ? reflection.deviation : reflection.diffraction)
                ->assignChecked(true);
        },
        [&reflection, &setup]() { reflection.order->assignValue(setup.order); },
        [&reflection, &setup]() { reflection.allOrders->assignChecked(setup.allOrders); },
        [&reflection, &setup]() { reflection.source->assignIndex(sourceIndex(setup.source)); },
        [this, &setup]() {
            if (trueColours != setup.trueColours)
                ontruecolours(setup.trueColours);
        },
    };
    std::vector<std::function<void()>> calcs;
    for (std::size_t i = 0; i < m_rayPages.size(); ++i) {
        RayPage &tab = *m_rayPages[i];
        settle.push_back([&tab, &setup, i]() { tab.incidence->assignText(setup.tabs[i].incidence); });
        calcs.push_back([&tab]() { tab.onCalc(); });
    }
    for (const std::function<void()> &step : settle) {
        try {
            step();
        } catch (const std::exception &) {
        }
    }
    PageControl1->setActivePage(m_pages.at(std::size_t(setup.page)).sheet);
    chart::redrawEach(calcs);
}

void TForm1::exportPage(const QString &fileName) const
{
    const bool points = QFileInfo(fileName).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
    pictures::savePicture(pictureOf(points ? TabSheet2 : nullptr), fileName);
}

// The file is read and checked whole first: one that is refused changes
// nothing of the window.
void TForm1::openSetupFile(const QString &fileName)
{
    const Setup opened = readSetupFile(fileName, openingBase());
    rememberRecentSetup(fileName);
    openSetup(opened);
}

void TForm1::onopensetup(QObject *)
{
    QFileDialog dialog(this, openTitle(), setupFolder(),
                       setupFilter() + QStringLiteral(";;")
                           + setupText(QT_TRANSLATE_NOOP("SetupMenu", "Tous les fichiers (*)")));
    dialog.setObjectName(QStringLiteral("openSetupDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    pictures::NamedFileTypes types;
    dialog.setIconProvider(&types);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openSetupFile(dialog.selectedFiles().constFirst());
}

void TForm1::onsavesetup(QObject *)
{
    const Setup saved = setup();
    const auto written = pictures::saveThroughDialog(
        this, {setupText(QT_TRANSLATE_NOOP("SetupMenu", "Enregistrer la configuration")),
               setupFolder(),
               {setupFilter()},
               setupFilter(),
               setupText(QT_TRANSLATE_NOOP("SetupMenu", "configuration")) + u'.' + QLatin1String(setupExtension),
               [](const QString &typed, const QString &) {
                   pictures::refuseSpecialFile(typed);
                   return withSetupExtension(typed);
               },
               [&saved](const QString &fileName) { writeSetupFile(fileName, saved); }});
    if (written)
        rememberRecentSetup(*written);
}

// The view's option is the user's, not a lesson's: a set-up that does not
// name it keeps it.
Setup TForm1::openingBase() const
{
    Setup base = m_startingValues;
    base.trueColours = trueColours;
    return base;
}

// The values the window starts with, on the page shown.
void TForm1::ondefaults(QObject *)
{
    Setup defaults = openingBase();
    defaults.page = setup().page;
    openSetup(defaults);
}

// A file gone is dropped from the list, and the user told why.
void TForm1::onopenrecent(const QString &fileName)
{
    if (!QFileInfo::exists(fileName)) {
        forgetRecentSetup(fileName);
        throw std::runtime_error(
            setupText(QT_TRANSLATE_NOOP("SetupMenu", "La configuration '%1' n'existe plus : "
                                                     "elle est retirée des configurations récentes"))
                .arg(QDir::toNativeSeparators(fileName))
                .toStdString());
    }
    openSetupFile(fileName);
}
