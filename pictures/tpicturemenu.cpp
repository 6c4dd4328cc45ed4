// SPDX-License-Identifier: GPL-3.0-or-later
#include "tpicturemenu.h"

#include "widgets/tapplication.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>

#include <array>
#include <utility>

namespace pictures {

// Builds a menu from the handlers that are set, waits for the choice and runs the chosen handler
// through the application's runReported, with the owner as sender.
void TPictureMenu::popup(QWidget *owner, QContextMenuEvent *event) const
{
    if (!offered()) {
        // An ignored event passes on to the parent widget.
        event->ignore();
        return;
    }
    const std::array<std::pair<QString, const widgets::TNotifyEvent *>, 5> entries{{
        {QCoreApplication::translate("Pictures", "Copier l'image"), &OnCopy},
        {QCoreApplication::translate("Pictures", "Enregistrer sous…"), &OnSave},
        {QCoreApplication::translate("Pictures", "Enregistrer les points…"), &OnSavePoints},
        {QCoreApplication::translate("Pictures", "Imprimer…"), &OnPrint},
        {QCoreApplication::translate("Pictures", "Copier le calcul"), &OnCopyWorking},
    }};
    QMenu menu(owner);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The number kept is the place in the full list, not in the menu: with only OnSave and
        // OnPrint set, printing is shown second but carries 3.
        if (*entries[i].second)
            menu.addAction(entries[i].first)->setData(QVariant::fromValue(i));
    }
    event->accept();
    const QAction *chosen = menu.exec(event->globalPos());
    // Null when the menu is dismissed.
    if (!chosen)
        return;
    const widgets::TNotifyEvent &handler = *entries[chosen->data().value<std::size_t>()].second;
    widgets::TApplication::instance().runReported([owner, &handler]() { handler(owner); });
}

}
