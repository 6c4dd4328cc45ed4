// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: the pictures of the shown page, the zoom and
// full screen, the manual and the About box.
#include "talvin1.h"

#include "aboutbox.h"
#include "appsettings.h"
#include "manualwindow.h"
#include "windowplacement.h"
#include "windowzoom.h"

#include "pictures/pagepicture.h"
#include "pictures/pictureactions.h"
#include "widgets/tapplication.h"
#include "widgets/tchart.h"
#include "widgets/tpagecontrol.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolButton>

namespace {

QString menuText(const char *text)
{
    return QCoreApplication::translate("MainMenu", text);
}

}

// Each entry is also the window's own action, so that its shortcut works
// wherever the focus lies, the menu bar shown or not.
QAction *TForm1::addMenuEntry(QMenu *menu, const char *name, const char *text, QList<QKeySequence> keys,
                              std::function<void()> handler)
{
    QAction *action = menu->addAction(menuText(text));
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    addAction(action);
    connect(action, &QAction::triggered, this,
            [handler]() { widgets::TApplication::instance().runReported(handler); });
    return action;
}

void TForm1::buildMainMenu()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    // The button that lists the entries a narrow window cannot show.
    for (QToolButton *more : MainMenu1->findChildren<QToolButton *>())
        more->setAccessibleName(menuText(QT_TRANSLATE_NOOP("MainMenu", "Autres menus")));

    QMenu *file = MainMenu1->addMenu(menuText(QT_TRANSLATE_NOOP("MainMenu", "&Fichier")));
    buildSetupMenu(file);
    addMenuEntry(file, "copyPictureAction", QT_TRANSLATE_NOOP("MainMenu", "Copier l'image"),
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, [this]() { oncopypicture(this); });
    addMenuEntry(file, "savePictureAction", QT_TRANSLATE_NOOP("MainMenu", "Enregistrer l'image…"),
                 {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this]() { onsavepicture(this); });
    addMenuEntry(file, "exportPointsAction", QT_TRANSLATE_NOOP("MainMenu", "Exporter les points du graphique…"), {},
                 [this]() { onexportpoints(this); });
    file->addSeparator();
    addMenuEntry(file, "printPreviewAction", QT_TRANSLATE_NOOP("MainMenu", "Aperçu avant impression…"), {},
                 [this]() { onprintpreview(this); });
    addMenuEntry(file, "printAction", QT_TRANSLATE_NOOP("MainMenu", "Imprimer…"), {QKeySequence(Qt::CTRL | Qt::Key_P)},
                 [this]() { onprintpicture(this); });
    file->addSeparator();
    addMenuEntry(file, "printWorksheetAction", QT_TRANSLATE_NOOP("MainMenu", "Imprimer la fiche…"),
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}, [this]() { onprintworksheet(this); });
    addMenuEntry(file, "exportWorksheetAction", QT_TRANSLATE_NOOP("MainMenu", "Exporter la fiche en PDF…"), {},
                 [this]() { onexportworksheet(this); });
    file->addSeparator();
    addMenuEntry(file, "quitAction", QT_TRANSLATE_NOOP("MainMenu", "Quitter"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                 [this]() { close(); });

    QMenu *view = MainMenu1->addMenu(menuText(QT_TRANSLATE_NOOP("MainMenu", "&Affichage")));
    addMenuEntry(view, "zoomInAction", QT_TRANSLATE_NOOP("MainMenu", "Zoom avant"),
                 {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                 [this]() { Zoom->zoomIn(); });
    addMenuEntry(view, "zoomOutAction", QT_TRANSLATE_NOOP("MainMenu", "Zoom arrière"),
                 {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this]() { Zoom->zoomOut(); });
    addMenuEntry(view, "actualSizeAction", QT_TRANSLATE_NOOP("MainMenu", "Taille réelle"),
                 {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this]() { Zoom->actualSize(); });
    view->addSeparator();
    QAction *fullScreen = addMenuEntry(view, "fullScreenAction", QT_TRANSLATE_NOOP("MainMenu", "Plein écran"),
                                       {QKeySequence(Qt::Key_F11)}, [this]() { Zoom->toggleFullScreen(); });
    fullScreen->setCheckable(true);
    view->addSeparator();
    QAction *colours =
        addMenuEntry(view, "trueColoursAction", QT_TRANSLATE_NOOP("MainMenu", "Couleurs des longueurs d'onde"), {},
                     [this]() { ontruecolours(!trueColours); });
    colours->setCheckable(true);
    colours->setChecked(trueColours);
    // Esc leaves full screen, and is nobody's key in a normal window.
    auto *leave = new QAction(this);
    leave->setObjectName(QStringLiteral("leaveFullScreenAction"));
    leave->setShortcut(QKeySequence(Qt::Key_Escape));
    leave->setEnabled(false);
    addAction(leave);
    connect(leave, &QAction::triggered, this, [this]() {
        widgets::TApplication::instance().runReported([this]() { Zoom->setFullScreen(false); });
    });
    addCaptionEntry(view);
    buildAnimation(view);

    QMenu *help = MainMenu1->addMenu(menuText(QT_TRANSLATE_NOOP("MainMenu", "&Aide")));
    addMenuEntry(help, "manualAction", QT_TRANSLATE_NOOP("MainMenu", "Manuel de Talvin"), {QKeySequence(Qt::Key_F1)},
                 [this]() { showManual(this); });
    addMenuEntry(help, "aboutAction", QT_TRANSLATE_NOOP("MainMenu", "À propos de Talvin"), {},
                 [this]() { showAboutBox(this); });

    // Made once the menu bar has its entries, and so its height.
    Zoom = new WindowZoom(this, MainMenu1, size());
    Zoom->OnFullScreenChange = [fullScreen, leave](bool shown) {
        fullScreen->setChecked(shown);
        leave->setEnabled(shown);
    };
}

// The chart's points, whatever page is shown, through the pictures' own
// dialog (which lists /proc without hanging), opened where the last file
// went, with the points' type chosen.
void TForm1::onexportpoints(QObject *)
{
    const pictures::SaveDialogPlace opensAt{rememberedSavePlace().folder, QStringLiteral("csv")};
    if (const auto chosen = pictures::savePictureAs(
            this, pictureOf(&m_chartPage->chart()), opensAt, menuText(QT_TRANSLATE_NOOP("MainMenu", "Exporter les points du graphique"))))
        rememberSavePlace(*chosen);
}

void TForm1::onprintpreview(QObject *Sender)
{
    const pictures::PagePicture picture = pictureOf(Sender);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(picture.name);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("printPreview"));
    // Sized within the screen: the preview fits the whole page into what it
    // is given, which by itself is a strip a hundred pixels high.
    openWithin(&preview, QSize(800, 900));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&picture](QPrinter *shown) {
        widgets::TApplication::instance().runReported([&]() { pictures::printPicture(picture, *shown); });
    });
    preview.exec();
}
